#pragma once
// The fingers seen by one reader (the frame, or the physics steps). Events pile up until the
// reader has looked (Advance), so nothing that happened between two looks is lost or seen twice.
#include <vector>

#include "engine/input/touch.h"

namespace rd {

class TouchBuffer {
 public:
  void Down(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Up(int id, Vec2 position);
  void CancelAll();
  // The reader has looked: lifted fingers go, the marks of the others clear.
  void Advance();

  // In the order the fingers went down; a finger lifted and put down again before a look
  // appears twice (once ended, once began).
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* Find(int id) const;  // the live one if any, else the latest ended one

 private:
  Touch* Live(int id);
  std::vector<Touch> touches_;
};

}  // namespace rd
