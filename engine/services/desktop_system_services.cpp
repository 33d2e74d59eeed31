#include "engine/services/desktop_system_services.h"

#include <sys/wait.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/services/spawn_program.h"
#include "engine/services/web_link.h"

namespace rd {

void DesktopSystemServices::OpenLink(const std::string& url) {
  if (!IsWebLink(url)) {
    rd::Log(rd::LogLevel::kWarning, "ragduel", "not opening \"%s\": only http and https links are opened", url.c_str());
    return;
  }
  std::string error;
  pid_t pid = SpawnProgram({launcher_, url}, &error);
  if (pid < 0) {
    rd::Log(rd::LogLevel::kWarning, "ragduel", "cannot open %s: %s", url.c_str(), error.c_str());
    return;
  }
  // The browser launcher may take its time; reap it off the game thread so it leaves no zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

void DesktopSystemServices::ShowToast(const std::string& text) {
  if (toastHandler())
    toastHandler()(text);
  else
    rd::Log(rd::LogLevel::kInfo, "ragduel", "%s", text.c_str());
}

}  // namespace rd
