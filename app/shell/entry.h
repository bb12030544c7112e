#pragma once

// The program's entry: everything main() does, so that main.cpp stays a line.
int velmoraMain(int argc, char **argv);
