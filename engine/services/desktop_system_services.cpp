#include "engine/services/desktop_system_services.h"

#include <sys/wait.h>

#include <cstdio>
#include <thread>

#include "engine/services/spawn_program.h"
#include "engine/services/web_link.h"

namespace rd {

void DesktopSystemServices::OpenLink(const std::string& url) {
  if (!IsWebLink(url)) {
    std::fprintf(stderr, "ragduel: not opening \"%s\": only http and https links are opened\n", url.c_str());
    return;
  }
  std::string error;
  pid_t pid = SpawnProgram({launcher_, url}, &error);
  if (pid < 0) {
    std::fprintf(stderr, "ragduel: cannot open %s: %s\n", url.c_str(), error.c_str());
    return;
  }
  // The browser launcher may take its time; reap it off the game thread so it leaves no zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

void DesktopSystemServices::ShowToast(const std::string& text) {
  if (toastHandler())
    toastHandler()(text);
  else
    std::fprintf(stderr, "ragduel: %s\n", text.c_str());
}

}  // namespace rd
