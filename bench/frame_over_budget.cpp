// A busy fight-like frame drawn by the software renderer at 1280x720: an arena of about 60
// vector shapes on parallax layers, two ragdoll-like figures of 11 parts, 300 particles and the
// interface text. The ratio is the median frame time over the 20 ms a frame may take at 50 fps.
#include "engine/core/assets_dir.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"

namespace {

using rd::Color;
using rd::Vec2;

std::vector<double> g_frameMs;

rd::SpriteRenderer* Place(rd::World& world, const char* sprite, Vec2 at, Vec2 scale, int layer,
                          int order, float parallax = 0, Color tint = {}) {
  rd::GameObject* o = world.CreateObject(sprite);
  o->transform.SetPosition(at);
  o->transform.SetLocalScale(scale);
  auto* s = o->AddComponent<rd::SpriteRenderer>();
  s->sprite = sprite;
  s->sortingLayer = layer;
  s->orderInLayer = order;
  s->parallax = parallax;
  s->color = tint;
  return s;
}

// Sky, three parallax bands of hills and clouds, ground and platforms: about 60 shapes.
void BuildArena(rd::World& world) {
  for (int i = 0; i < 3; ++i)
    Place(world, "sample_hills", {float(i - 1) * 15.f, 1.f + float(i)}, {1, 1}, rd::kSortingBackground, i,
          0.6f - 0.2f * float(i), Color{1.f - 0.1f * float(i), 1, 1, 1});
  for (int i = 0; i < 10; ++i)
    Place(world, "sample_cloud", {-9.f + 2.1f * float(i), 3.f + std::sin(float(i)) * 0.8f}, {0.8f, 0.8f},
          rd::kSortingBackground, 5, 0.8f);
  Place(world, "sample_ground", {0, -3.6f}, {2.2f, 1}, rd::kSortingDefault, 0);
  for (int i = 0; i < 4; ++i)
    Place(world, "shape_rounded", {-6.f + 4.f * float(i), -0.5f + float(i % 2)}, {2.2f, 0.35f},
          rd::kSortingDefault, 1, 0, Color::Rgb(0x8a6a50));
  for (int i = 0; i < 8; ++i)
    Place(world, "sample_coin", {-7.f + 2.f * float(i), 2.2f}, {0.4f, 0.4f}, rd::kSortingDefault, 2);
}

struct Figure {
  std::vector<rd::GameObject*> parts;
  Vec2 base;
};

// Head, torso, two upper and lower arms, two hands, two legs and a sword: 11 parts.
Figure BuildFigure(rd::World& world, Vec2 base, Color team) {
  const char* parts[] = {"sample_torso", "sample_head", "sample_limb", "sample_limb", "sample_limb", "sample_limb",
                         "sample_hand", "sample_hand", "sample_limb", "sample_limb", "sample_sword"};
  Figure f{{}, base};
  for (int i = 0; i < 11; ++i) f.parts.push_back(&Place(world, parts[i], base, {1, 1}, rd::kSortingForeground, i, 0, team)->gameObject());
  return f;
}

void Pose(Figure& f, float t) {
  for (size_t i = 0; i < f.parts.size(); ++i) {
    float a = std::sin(t * 3.f + float(i)) * 40.f;
    Vec2 offset{std::cos(float(i)) * 0.5f, std::sin(float(i) * 1.7f) * 0.7f};
    f.parts[i]->transform.SetPosition(f.base + offset + Vec2{std::sin(t) * 0.5f, 0});
    f.parts[i]->transform.SetRotation(a);
  }
}

void BuildParticles(rd::World& world) {
  for (int i = 0; i < 3; ++i) {
    rd::GameObject* o = world.CreateObject("Sparks");
    o->transform.SetPosition({-2.f + 2.f * float(i), 0});
    auto* e = o->AddComponent<rd::ParticleEmitter>();
    e->maxParticles = 100;
    e->burst = 100;
    e->rate = 200;
    e->lifetimeMin = 0.5f;
    e->lifetimeMax = 1.5f;
    e->sizeStart = 0.2f;
    e->shape = i == 0 ? rd::ParticleShape::kSpark : i == 1 ? rd::ParticleShape::kCircle : rd::ParticleShape::kSquare;
    e->startColor = Color::Rgb(0xffd34d);
    e->endColor = Color::Rgb(0xff4040, 0);
    e->sortingLayer = rd::kSortingEffects;
    e->Play();
  }
}

// The fight interface: health bars, score, timer and two buttons with labels.
void DrawInterface(rd::Painter& p, int frame) {
  using rd::Fill;
  rd::Outline ink{4, Color::Rgb(0x1b1f27)};
  p.FillRoundedRect({40, 30, 480, 36}, 18, Fill::Solid(Color::Rgb(0x2f7fff)), ink);
  p.FillRoundedRect({760, 30, 480, 36}, 18, Fill::Solid(Color::Rgb(0xff4040)), ink);
  rd::TextStyle big{44, Color::Rgb(0xffffff), rd::HAlign::kCenter, rd::VAlign::kMiddle, true};
  p.DrawText("1 - 0", {540, 20, 200, 60}, big);
  p.DrawText(std::to_string(60 - frame / 50 % 60), {540, 80, 200, 50}, big);
  for (int i = 0; i < 2; ++i) {
    rd::Rect b{40.f + float(i) * 1040.f, 560, 160, 120};
    p.FillRoundedRect(b, 24, Fill::Linear({b.x, b.y}, Color::Rgb(0xffe27a), {b.x, b.bottom()}, Color::Rgb(0xe8a317)), ink);
    p.DrawText(i ? "<color=#1b1f27>ATTACK</color>" : "<color=#1b1f27>JUMP</color>", b, big);
  }
}

void BM_FightFrame(benchmark::State& state) {
  std::string error;
  auto window = rd::Window::Create({1280, 720, true}, &error);
  auto text = window ? rd::TextEngine::Create(window->renderer(), &error) : nullptr;
  if (!text) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<std::string> errors;
  rd::SpriteAtlas::Global().LoadFolder(rd::AssetsPath("sprites"), &errors);
  rd::World world;
  auto* renderer = world.AddSystem<rd::Renderer>(world, std::move(window), std::move(text), "");
  rd::GameObject* cam = world.CreateObject("Main Camera");
  cam->AddComponent<rd::Camera>()->size = 5;
  BuildArena(world);
  Figure blue = BuildFigure(world, {-2.5f, -1.5f}, Color::Rgb(0x2f7fff));
  Figure red = BuildFigure(world, {2.5f, -1.5f}, Color::Rgb(0xff4040));
  BuildParticles(world);
  int frame = 0;
  renderer->AddOverlay([&](rd::Painter& p) { DrawInterface(p, frame); });
  g_frameMs.clear();
  for (auto _ : state) {
    float t = float(frame) * 0.02f;
    Pose(blue, t);
    Pose(red, t + 1);
    cam->transform.SetPosition({std::sin(t * 0.5f) * 1.5f, 0});
    auto start = std::chrono::steady_clock::now();
    world.Frame(0.02f);
    auto end = std::chrono::steady_clock::now();
    g_frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    ++frame;
  }
  int live = 0;
  for (auto* e : world.FindObjectsOfType<rd::ParticleEmitter>()) live += e->particleCount();
  state.counters["particles"] = live;
  state.counters["draw_calls_per_frame"] = double(renderer->painter().drawCalls()) / std::max(frame, 1);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_frameMs.empty()) return 1;
  std::vector<double> sorted = g_frameMs;
  std::sort(sorted.begin(), sorted.end());
  double median = sorted[sorted.size() / 2];
  std::printf("frames %zu, median frame %.3f ms, %.0f fps\n", sorted.size(), median, 1000.0 / median);
  std::printf("RATIO frame_over_budget %.4f\n", median / 20.0);
  return 0;
}
