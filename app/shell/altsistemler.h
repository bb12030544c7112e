#pragma once

class AppContext;
class TfrmListeMain;

namespace shell {

// Assembles the program: puts every subsystem's pages into the frame (TfrmListeMain::sayfaKoy),
// installs its services (TfrmListeMain::altsistemler()), connects the frame's commands and timers
// to their handlers (eylem(), zamanlayiciBagla()). A subsystem joins here when its folder is built;
// the shell links it and defines VELMORA_WITH_<FOLDER> (app/shell/CMakeLists.txt).
void altsistemleriKur(TfrmListeMain &frame, AppContext &context);

} // namespace shell
