#include "ui/main_window/loaded_module.h"

#include "files/file_descriptor.h"
#include "ui/main_window/module_file.h"

#include <map>
#include <string_view>

#include <dlfcn.h>

namespace {

// Every module loaded, by the file it was loaded from. The descriptor each was loaded through
// stays open for good: the dynamic loader knows a module by the name it was opened as,
// "/proc/self/fd/N", and would hand out this module again for another file opened as N later.
struct TLoadedModules {
    std::map<TFileIdentity, void *> Modules;
};

TLoadedModules &LoadedModules()
{
    static TLoadedModules loaded;
    return loaded;
}

// The dynamic loader's message, less the name the module was opened as, which means nothing to
// the user; a message about another file (a library the module needs) keeps that file's name.
std::string LoaderMessage(const std::string &openedAs)
{
    const char *error = ::dlerror();
    std::string_view message = error ? error : "the dynamic loader gives no reason";
    const std::string prefix = openedAs + ": ";
    if (message.starts_with(prefix))
        message.remove_prefix(prefix.size());
    return std::string(message);
}

} // namespace

void *LoadModule(const std::string &path)
{
    const TModuleFile opened = OpenModuleFile(path);
    TFileDescriptor file(opened.Descriptor);
    const TFileIdentity &identity = opened.Identity;

    TLoadedModules &loaded = LoadedModules();
    if (const auto known = loaded.Modules.find(identity); known != loaded.Modules.end())
        return known->second;
    const std::string openedAs = "/proc/self/fd/" + std::to_string(file.Get());
    // Every symbol is bound now, so that a module built against another Qt is refused here
    // rather than ending the program at its first call.
    void *module = ::dlopen(openedAs.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw TModuleError(LoaderMessage(openedAs));
    loaded.Modules.emplace(identity, module);
    file.Release();
    return module;
}

TModuleFunction ModuleFunction(void *module, const char *symbol)
{
    void *function = ::dlsym(module, symbol);
    if (!function)
        throw TModuleError(std::string("the module has no function ") + symbol);
    return reinterpret_cast<TModuleFunction>(function);
}
