#pragma once

#include <string>

using TModuleFunction = void (*)();

// Loads the module at path once OpenModuleFile found it fit, through the descriptor that check
// read (/proc/self/fd/N), so that what is loaded is the file checked even if the name changes
// hands meanwhile. The module stays loaded until the program ends: the windows it made run its
// code. The same file loaded again gives the same module. Throws TModuleError with the check's
// reason or the dynamic loader's.
void *LoadModule(const std::string &path);

// The module's function of that unmangled name. Throws TModuleError "the module has no function
// <symbol>".
TModuleFunction ModuleFunction(void *module, const char *symbol);
