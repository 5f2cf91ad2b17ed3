// The start-up benchmark's timer: starts each given program in turn, runs
// after runs, and measures the time from the spawn until the program shows
// a visible top-level window (its main window: at least 100 x 50 pixels),
// then until it first waits for input; it reads the program's working set at
// that point and ends the program. It prints every program's median, minimum
// and maximum and the ratio of its median to the first program's.
//
//   StartTimer.exe <runs> <program.exe>...
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Sample {
  double visible = -1;  // ms until the main window is visible
  double idle = -1;     // ms until the program first waits for input
  double workingSet = 0;  // MiB when idle
};

double Now() {
  static LARGE_INTEGER freq{};
  if (!freq.QuadPart) QueryPerformanceFrequency(&freq);
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(freq.QuadPart);
}

struct Search {
  DWORD pid;
  bool found;
};

BOOL CALLBACK FindMainWindow(HWND wnd, LPARAM lp) {
  auto* s = reinterpret_cast<Search*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  if (pid != s->pid || !IsWindowVisible(wnd)) return TRUE;
  RECT r;
  GetWindowRect(wnd, &r);
  if (r.right - r.left < 100 || r.bottom - r.top < 50) return TRUE;
  s->found = true;
  return FALSE;
}

Sample RunOnce(const std::wstring& program) {
  Sample sample;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::wstring cmd = L"\"" + program + L"\"";
  double start = Now();
  if (!CreateProcessW(program.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    fwprintf(stderr, L"cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
    return sample;
  }
  Search s{pi.dwProcessId, false};
  while (Now() - start < 30000) {
    EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&s));
    if (s.found) break;
    if (WaitForSingleObject(pi.hProcess, 2) == WAIT_OBJECT_0) break;
  }
  if (s.found) {
    sample.visible = Now() - start;
    if (WaitForInputIdle(pi.hProcess, 30000) == 0) sample.idle = Now() - start;
    PROCESS_MEMORY_COUNTERS pmc{};
    pmc.cb = sizeof pmc;
    if (GetProcessMemoryInfo(pi.hProcess, &pmc, sizeof pmc))
      sample.workingSet = static_cast<double>(pmc.WorkingSetSize) / (1024.0 * 1024.0);
  } else {
    fwprintf(stderr, L"%ls showed no window\n", program.c_str());
  }
  TerminateProcess(pi.hProcess, 0);
  WaitForSingleObject(pi.hProcess, 10000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return sample;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::wstring BaseName(const std::wstring& path) {
  size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    fwprintf(stderr, L"usage: StartTimer <runs> <program.exe>...\n");
    return 2;
  }
  int runs = std::max(1, _wtoi(argv[1]));
  std::vector<std::wstring> programs;
  for (int i = 2; i < argc; ++i) {
    std::wstring p = argv[i];
    // A Unix path under wine: the same file through the drive of the root.
    if (!p.empty() && p[0] == L'/') {
      p = L"Z:" + p;
      std::replace(p.begin(), p.end(), L'/', L'\\');
    }
    programs.push_back(p);
  }
  size_t n = programs.size();
  // One run of each that is not counted: the server, the fonts and the
  // files are warm before the first counted run.
  for (const auto& p : programs) RunOnce(p);
  std::vector<std::vector<Sample>> samples(n);
  for (int run = 0; run < runs; ++run) {
    for (size_t i = 0; i < n; ++i) {
      Sample s = RunOnce(programs[i]);
      if (s.visible >= 0) samples[i].push_back(s);
    }
  }
  wprintf(L"%d runs, interleaved, spawn until the main window is visible (ms)\n", runs);
  wprintf(L"%-16ls %8ls %8ls %8ls %7ls   %10ls %7ls   %8ls\n", L"program", L"median", L"min", L"max", L"ratio",
          L"idle med.", L"ratio", L"WS MiB");
  double baseVisible = 0, baseIdle = 0;
  int failed = 0;
  for (size_t i = 0; i < n; ++i) {
    std::vector<double> vis, idle, ws;
    for (const Sample& s : samples[i]) {
      vis.push_back(s.visible);
      if (s.idle >= 0) idle.push_back(s.idle);
      ws.push_back(s.workingSet);
    }
    if (vis.empty()) {
      wprintf(L"%-16ls no run showed a window\n", BaseName(programs[i]).c_str());
      ++failed;
      continue;
    }
    double med = Median(vis), medIdle = Median(idle);
    if (i == 0) {
      baseVisible = med;
      baseIdle = medIdle;
    }
    wprintf(L"%-16ls %8.0f %8.0f %8.0f %6.2fx   %10.0f %6.2fx   %8.1f\n", BaseName(programs[i]).c_str(), med,
            *std::min_element(vis.begin(), vis.end()), *std::max_element(vis.begin(), vis.end()),
            baseVisible > 0 ? med / baseVisible : 0.0, medIdle, baseIdle > 0 ? medIdle / baseIdle : 0.0, Median(ws));
  }
  return failed ? 1 : 0;
}
