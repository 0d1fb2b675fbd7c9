// The Node-API functions are delay-loaded from "node.exe" (windows_host_imports.cmake). Before the
// first call loads that DLL, this hook hands the loader the executable that is running instead,
// so the module works under node.exe, a renamed node, bun.exe and deno.exe alike, and never loads
// a second node.exe that happens to lie on the search path.

#include <windows.h>
// delayimp.h needs windows.h first.
#include <delayimp.h>

#include <cstring>

namespace {

FARPROC WINAPI running_executable_for_node_exe(unsigned notification, PDelayLoadInfo info) {
  if (notification != dliNotePreLoadLibrary || _stricmp(info->szDll, "node.exe") != 0) {
    return nullptr;  // the loader's usual course
  }
  return reinterpret_cast<FARPROC>(GetModuleHandleW(nullptr));
}

}  // namespace

PfnDliHook __pfnDliNotifyHook2 = running_executable_for_node_exe;
