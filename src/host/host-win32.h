#pragma once

#include <string>

namespace orbilex {

// What a console break (Ctrl+C, Ctrl+Break, closing the window) does on the Win32 host: the
// break is asked for, and from then on the main thread's blocked calls are cut short. Called by
// the host's console handler, and by its tests, which have no console to send one.
void RequestBreak();

// The wide path the Win32 calls are given for a host path: "\\server\share" kept, the long form
// ("\\?\", "\\?\UNC\") once the full path passes the classic length limit.
std::wstring Win32ApiPath(const std::string& host_path);

}  // namespace orbilex
