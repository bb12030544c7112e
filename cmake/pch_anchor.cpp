// The one source of the two precompiled-header targets (cmake/VelmoraDefaults.cmake): they exist to
// compile their header once for every library, program and test. It stands in the tree rather than
// being written by each configure, so that a configure leaves the build up to date.
