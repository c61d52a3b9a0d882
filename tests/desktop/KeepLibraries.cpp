// Preloaded under the sanitizers. What a library such as the OpenGL driver holds in its globals
// would count as leaked once it is unloaded, and could not be suppressed by name.
extern "C" int dlclose(void*)
{
    return 0;
}
