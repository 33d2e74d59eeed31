#pragma once
// Runs a test or demo script: one command a line, "at T VERB ARGS...", T in seconds since start on
// the unscaled clock (which in headless runs is the simulated one).
// Other modules add verbs (input, widgets, screenshots) with Register; a failed expectation or an
// unknown verb stops the program with a message naming the line.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/system.h"

namespace rd {

class World;

struct ScriptCommand {
  int line = 0;
  double at = 0;
  std::string verb;
  std::vector<std::string> words;  // the arguments after the verb
};

class ScriptRunner : public System {
 public:
  // Returns an error message ("" when the command did what it should).
  using Handler = std::function<std::string(World&, const ScriptCommand&)>;

  // Parses a script; blank lines and lines starting with '#' are skipped.
  static std::optional<std::vector<ScriptCommand>> Parse(const std::string& text, std::string* error);

  ScriptRunner(World& world, std::vector<ScriptCommand> commands, std::string scriptName);
  void Register(const std::string& verb, Handler handler);
  // Checks every verb has a handler; call once all modules have registered theirs.
  bool Validate();
  // Ends the run with an error once `seconds` have passed after the last command (or the start,
  // for a script with none) without the game quitting: a headless run has nobody to close it.
  // Negative: wait for ever.
  void SetGrace(double seconds) { grace_ = seconds; }

  int order() const override { return -100; }  // before input, so scripted input is seen this frame
  void BeginFrame() override;

  bool finished() const { return next_ >= commands_.size(); }
  const std::string& failure() const { return failure_; }

 private:
  void Fail(const ScriptCommand& c, const std::string& message);
  World& world_;
  std::vector<ScriptCommand> commands_;
  std::string scriptName_;
  std::map<std::string, Handler> handlers_;
  size_t next_ = 0;
  std::string failure_;
  double grace_ = -1;
};

}  // namespace rd
