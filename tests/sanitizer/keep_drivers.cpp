/// Mesa holds a little memory for good. Once it is unloaded nothing points to that any more, and the leak checker can
/// neither tell it from a leak of ours nor name it in a suppression. So nothing is unloaded.
extern "C" int dlclose(void*) { return 0; }
