#pragma once
// Held, pressed and released keys (or gamepad buttons) for one reader, by name. Names compare
// without regard to case, so "a" and "A" are the same key.
#include <set>
#include <string>
#include <string_view>

namespace rd {

class KeyStates {
 public:
  void Press(std::string_view name);
  void Release(std::string_view name);
  void ReleaseAll();
  void Advance();  // the reader has looked

  bool Held(std::string_view name) const;
  bool Pressed(std::string_view name) const;   // went down since the last look
  bool Released(std::string_view name) const;  // went up since the last look

 private:
  std::set<std::string, std::less<>> held_, pressed_, released_;
};

}  // namespace rd
