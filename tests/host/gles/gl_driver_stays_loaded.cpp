// Leak checking runs at exit, after SDL has unloaded the GL driver: the driver's one-time set-up
// then looks lost, although it was reachable all along. Keeping every library loaded for the life
// of this test program lets the checker see that memory as still in use.
extern "C" int dlclose(void*) { return 0; }
