/*
 * Turns down, move and up events into a list of touches that a reader can scan. At most one touch
 * per id is live; ended ones stay listed until Advance, but no later event changes them.
 */
#include "engine/input/touch_buffer.h"

#include <algorithm>

namespace rd {

// The pointer goes into touches_, so it holds only until a touch is added or erased.
Touch* TouchBuffer::Live(int id) {
  for (auto& t : touches_)
    if (t.id == id && !t.ended) return &t;
  return nullptr;
}

const Touch* TouchBuffer::Find(int id) const {
  const Touch* found = nullptr;
  for (auto& t : touches_)
    if (t.id == id && (!found || found->ended)) found = &t;
  return found;
}

void TouchBuffer::Down(int id, Vec2 position) {
  // A second down without an up (a lost event) is a move of the same finger.
  if (Live(id)) return Move(id, position);
  Touch t;
  t.id = id;
  t.position = t.startPosition = position;
  t.began = true;
  touches_.push_back(t);
}

void TouchBuffer::Move(int id, Vec2 position) {
  Touch* t = Live(id);
  if (!t || t->position == position) return;
  t->position = position;
  t->moved = true;
}

void TouchBuffer::Up(int id, Vec2 position) {
  Touch* t = Live(id);
  if (!t) return;
  // The move must come before the ended mark, because Live skips ended touches and the final
  // position would be lost.
  Move(id, position);
  t->ended = true;
}

void TouchBuffer::CancelAll() {
  for (auto& t : touches_)
    if (!t.ended) t.ended = t.canceled = true;
}

void TouchBuffer::Advance() {
  std::erase_if(touches_, [](const Touch& t) { return t.ended; });
  for (auto& t : touches_) t.began = t.moved = false;
}

}  // namespace rd
