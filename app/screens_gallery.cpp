#include "app/screens_gallery.h"

#include <functional>
#include <memory>

#include "engine/core/world.h"
#include "engine/render/gallery.h"
#include "engine/services/memory_pref_store.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/arenas/arena_table.h"
#include "game/core/manager.h"
#include "game/duel/game_manager.h"
#include "game/ingame_ui/ui_game_play_manager.h"
#include "engine/services/settable_clock.h"
#include "game/menus/compact_view.h"
#include "game/menus/loading_anim.h"
#include "game/menus/ui_character_manager.h"
#include "game/menus/ui_menu_manager.h"
#include "game/modes/survival/survival_panels.h"
#include "game/modes/story/story_store.h"
#include "game/modes/story/ui_story_manager.h"
#include "game/online/social_consent_popup.h"
#include "game/online/ui_ranking_manager.h"
#include "game/rewards/login/login_day_check.h"
#include "game/rewards/rewards_gallery.h"

namespace {

constexpr int kSecond = 50;  // gallery frames
constexpr int kSettle = kSecond / 2;

// Walks the game from screen to screen and captures each.
class ScreenTour {
 public:
  ScreenTour(rd::Gallery& gallery, std::string lang) : gallery_(gallery), world_(gallery.world()), lang_(std::move(lang)) {}

  void Run() {
    world_.LoadScene("Splash");
    if (!WaitFor([] { return game::UIMenuManager::Existing() != nullptr; }, 20 * kSecond))
      return gallery_.Fail("the menu never opened");
    Menu();
    Social();
    Collection();
    LoginReward();
    Shop();
    CompactLayout();
    Rewards();
    Loading();
    Ads();
    Story();
    Fight();
  }

 private:
  void Shot(const std::string& screen, int frames = kSettle) { gallery_.Capture(screen + "_" + lang_, frames); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Frame(0.02f);
  }
  bool WaitFor(const std::function<bool()>& ready, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (ready()) return true;
      world_.Frame(0.02f);
    }
    return ready();
  }
  void Press(const char* name) {
    rd::GameObject* o = world_.Find(name);
    if (auto* button = o ? o->GetComponent<rd::Button>() : nullptr) button->Click();
    Frames(kSettle);
  }
  // Shows a popup, captures it, closes it and lets the close finish.
  void Popup(const std::string& screen, const std::function<void()>& open, const std::function<void()>& close,
             int frames = kSettle) {
    open();
    Shot(screen, frames);
    close();
    Frames(kSettle);
  }

  void Menu() {
    game::UIMenuManager* m = game::UIMenuManager::Existing();
    Shot("menu", 2 * kSecond);
    Popup("settings", [m] { m->settings.ButtonShowSetting(); }, [m] { m->settings.ButtonCloseSetting(); });
    Popup("free_coins", [m] { m->freeCoin.OpenPopupFreeCoin(); }, [m] { m->freeCoin.ClosePopupFreeCoin(); });
    Popup("rate", [m] { m->rate.ShowPopRateUs(); }, [] {});
    m->rate.Rate_Star(4);
    Shot("rate_stars", kSecond / 5);
    Shot("rate_thanks", 2 * kSecond);
    Frames(2 * kSecond);
    Popup("no_internet", [m] { m->ShowPopupNoInternet(); }, [m] { m->ClosePopupNoInternet(); });
    Popup("gift", [m] { m->ShowPopupRewardDay3(); }, [m] { m->ClosePanelFistGift(); });
    Popup("quit", [m] { m->quit.ShowPopupQuit(); }, [m] { m->quit.ClosePopupQuit(); });
    m->ButtonComingSoon();
    Shot("coming_soon", kSecond / 5);
    Frames(3 * kSecond);  // the toast goes
  }

  // The desktop sign-in's question, and the ranking's two boards on a fixed answer (the gallery
  // has no web service to ask).
  void Social() {
    Popup("social_consent", [this] { game::SocialConsentPopup::Ask(world_, "Ana", nullptr); },
          [this] { Press("ButtonCancel"); });
    game::UIMenuManager* m = game::UIMenuManager::Existing();
    m->ShowPopupRanking();
    Frames(2);
    game::UIRankingManager* board = world_.FindObjectOfType<game::UIRankingManager>();
    if (!board) return gallery_.Fail("the menu has no ranking popup");
    game::DataRanking ranking = SampleRanking();
    board->FillBoard(ranking, true);
    Shot("ranking_online", kSecond);
    board->ButtonSurvivalTab();
    board->FillBoard(ranking, false);
    Shot("ranking_survival", kSettle);
    m->ClosePopupRanking();
    Frames(kSecond);
  }

  static game::DataRanking SampleRanking() {
    static const char* const kNames[] = {"Mira Quill", "Tobias Fenn", "Juno Park", "Ravi Sol", "Edda Brandt",
                                         "Kai Moreau", "Lena Okafor", "Sasha Ilyin", "Nam Tran", "Ines Rocha"};
    static const char* const kCountries[] = {"DE", "FR", "JP", "IN", "SE", "FR", "NG", "RU", "VN", "BR"};
    const auto& characters = game::Manager::Existing()->setting.listIdCharacter;
    game::DataRanking ranking;
    for (int i = 0; i < 10; ++i) {
      game::FacebookUser u;
      u.userName = kNames[i];
      u.countryCode = kCountries[i];
      u.position = i + 1;
      u.onlineTotal = 240 - 21 * i;
      u.onlineWinrate = 78 - 4 * i;
      u.maxRound = 31 - 2 * i;
      u.totalSurvival = 60 - 5 * i;
      u.topCharacter = characters.empty() ? "" : characters[static_cast<size_t>(i * 3) % characters.size()];
      u.topWeapon = (i * 7) % 40;
      ranking.online.push_back(u);
      ranking.survival.push_back(u);
    }
    game::FacebookUser& me = ranking.user;
    me = ranking.online[4];
    me.userName = "Ana";
    me.positionOnline = 27;
    me.positionSurvival = 14;
    return ranking;
  }

  void Collection() {
    game::UICharacterManager* c = game::UICharacterManager::Existing();
    if (!c) return gallery_.Fail("the menu has no collection");
    c->OpenPopupInfo();
    Shot("collection_characters", kSecond);
    c->ButtonOpenWeapon();
    Shot("collection_weapons", kSecond);
    c->ButtonOpenWing();
    Shot("collection_wings", kSecond);
    c->ClosePopupInfo();
    Frames(kSecond);
    game::UIMenuManager::Existing()->ButtonOpenTwoPlayer();
    Shot("two_player", kSecond);
    c->ButtonClose2Player();
    Frames(kSecond);
    game::UIMenuManager::Existing()->ButtonOpenSurvival();
    Shot("survival_panel", kSecond);
    c->ButtonCloseSurvivalMode();
    Frames(kSecond);
  }

  // The seven-day popup as a player finds it on a few days: each offered day unclaimed, the ones
  // before it claimed; past the seventh, every mark shown.
  void LoginReward() {
    game::UIMenuManager* m = game::UIMenuManager::Existing();
    rd::Services& services = rd::Services::Of(world_);
    for (int day : {1, 2, 4, 7, 8}) {
      services.prefs().SetInt(game::LoginKeys::kCount, day);
      services.prefs().SetString(game::LoginKeys::kLastDay,
                                 rd::FormatIsoTime(services.clock().UtcSeconds(), services.clock().UtcOffsetSeconds()));
      services.prefs().SetInt(game::LoginKeys::kClaimed, 0);
      Popup("login_day" + std::to_string(day), [m] { m->OpenLogin7Day(); }, [m] { m->ClosePopupLogin7Day(); }, kSecond);
    }
  }

  void Shop() {
    game::UIMenuManager* m = game::UIMenuManager::Existing();
    Popup("shop", [m] { m->ButtonShowShop(); }, [m] { m->ButtonCloseShop(); }, kSecond);
  }

  // The compact layout: its mode view, then the two fighters for a quick play and, with player 2
  // stepped onto a locked character, for two players.
  void CompactLayout() {
    game::CompactView* view = game::CompactView::Existing();
    if (!view) return gallery_.Fail("the menu has no compact layout");
    view->SetCompact(true);
    Shot("compact_modes", kSecond);
    view->Button1Player();
    Shot("compact_quick_play", kSecond);
    view->ShowMenuView();
    Frames(kSecond);
    view->Button2Player();
    Frames(kSecond);
    view->Step(true, +1);
    Shot("compact_two_player_locked", kSettle);
    view->ShowMenuView();
    Frames(kSecond);
    view->SetCompact(false);
  }

  void Rewards() {
    game::GalleryCamera camera{[this](const std::string& screen, int frames) { Shot(screen, frames); },
                               [this](int frames) { Frames(frames); }, kSecond};
    game::CaptureRewardScreens(world_, camera);
  }

  void Loading() {
    game::LoadingAnim* loading = game::LoadingAnim::Instance();
    loading->CallStartLoading();
    Shot("loading", kSecond);
    loading->CallEndLoading();
    Frames(kSecond);
  }

  void Ads() {
    game::AdsManager* ads = game::AdsManager::Existing();
    if (!ads) return gallery_.Fail("no ad front");
    ads->ShowRewarded([] {}, "ra_gallery");
    Shot("ad_rewarded", kSecond);
    Press("AdVideoClose");
    ads->LoadFullAds("gallery");
    Frames(kSecond);
    ads->ShowFullAds("gallery");
    Shot("ad_interstitial", kSecond / 2);
    Press("AdInterstitialClose");
  }

  // The story map opened on a record: its stars, frontier and reward points.
  game::UIStoryManager* OpenStory(std::vector<int> stars, int frontier, int points) {
    game::DataStory& story = game::StoryStore::dataStory();
    story = game::NewDataStory(3, 10);
    story.worldMap[0].level = std::move(stars);
    story.worldMap[0].level.resize(10, 0);
    story.curProgress = frontier;
    story.progressReward = points;
    world_.LoadScene("StoryMode");
    game::UIStoryManager* map = nullptr;
    if (!WaitFor([&] { return (map = game::UIStoryManager::Existing()) != nullptr; }, 5 * kSecond))
      gallery_.Fail("the story map never opened");
    Frames(kSettle);
    return map;
  }

  // The map with its frontier picked, another level picked, a reached world's lock and the
  // coming-soon page; then a visit that pays two rewards and meets a boss.
  void Story() {
    game::UIStoryManager* map = OpenStory({3, 2, 1}, 3, 2);
    if (!map) return;
    Shot("story_map", kSecond);
    map->SelectLevel(0, 1);
    Shot("story_level_selection", kSettle);
    map->ShowPage(1);
    Shot("story_world_locked", kSecond);
    map->ShowPage(3);
    Shot("story_coming_soon", kSecond);
    map = OpenStory({3, 2, 1, 1}, 4, 7);
    if (!map) return;
    Shot("story_reward", kSettle);
    map->ClosePopupReward();
    Frames(kSecond);
    map->ClosePopupReward();
    Shot("story_boss_dialogue", 3 * kSecond);
    world_.LoadScene("Menu1");
    Frames(kSecond);
  }

  // A quick fight: its HUD, pause and control choice; then each mode's end screens, each in a
  // fresh fight as a player meets them.
  void Fight() {
    game::UIGamePlayManager* hud = StartFight(game::GameMode::QuickPlay);
    if (!hud) return;
    Shot("hud_countdown", kSecond);
    Shot("hud", 3 * kSecond);
    hud->pause.ButtonPause();
    Shot("pause");
    hud->pause.ButtonResume();
    Frames(kSettle);
    if (rd::GameObject* choice = hud->selectControl.live()) {
      choice->SetActive(true);
      Shot("control_choice");
      hud->ButtonSelectControl(false);
    }
    SurvivalRun();
    EndScreens();
  }

  // A survival run: the start banner, the HUD in play, the win banner and the end-of-round panel.
  void SurvivalRun() {
    if (!StartFight(game::GameMode::Survival)) return;
    Shot("survival_start_round", kSecond);
    Shot("survival_hud", 3 * kSecond);
    game::SurvivalPanels* panels = world_.FindObjectOfType<game::SurvivalPanels>();
    if (!panels) return gallery_.Fail("the survival run shows no panels");
    panels->WinRoundSurvival();
    Shot("survival_win_round", kSecond / 2);
    Shot("survival_end_round", 3 * kSecond);
  }

  // The GamePlay scene of a match in that mode, once its HUD is up; null (and a failure) if never.
  game::UIGamePlayManager* StartFight(game::GameMode mode) {
    game::Manager* m = game::Manager::Existing();
    game::GameManager* config = game::GameManager::Existing();
    if (!m || !config) {
      gallery_.Fail("no match configuration");
      return nullptr;
    }
    m->gameMode = mode;
    m->playerBo = m->enemyBo = 0;
    m->RandomIdEnemy();
    config->OnePlayer = mode != game::GameMode::TwoPlayer;
    config->weaponB = 1;
    config->weaponR = 2;
    // Survival plays its own arena; the others a calm one.
    config->Survival = mode == game::GameMode::Survival;
    config->map = config->Survival ? game::kSurvivalArena : 22;
    config->AiLevel = 1;
    world_.LoadScene("GamePlay");
    Frames(2);
    game::UIGamePlayManager* hud = nullptr;
    if (!WaitFor([&] { return (hud = world_.FindObjectOfType<game::UIGamePlayManager>()) != nullptr; }, 5 * kSecond))
      gallery_.Fail("the fight never showed its HUD");
    // After enough matches the loading shows an interstitial, as it does for a player: closed here,
    // so the shots show the fight.
    Frames(kSettle);
    Press("AdInterstitialClose");
    return hud;
  }

  // A match's end in a fresh fight: the round score set, the fight behind no longer deciding.
  game::UIGamePlayManager* EndOf(game::GameMode mode, int player, int enemy) {
    game::UIGamePlayManager* hud = StartFight(mode);
    if (!hud) return nullptr;
    Frames(kSecond);
    game::Manager* m = game::Manager::Existing();
    m->gameState = game::GameState::EndGame;
    m->playerBo = player;
    m->enemyBo = enemy;
    m->totalCurCoinReward = 560;
    m->scoreSurvival = 1200;
    return hud;
  }

  // Each end screen as a fresh fight of its mode meets it: the score it ends on, what shows it.
  struct EndScreen {
    const char* name;
    game::GameMode mode;
    int player, enemy;
    int frames;
    void (*show)(game::UIGamePlayManager&);
  };

  void EndScreens() {
    using M = game::GameMode;
    using Hud = game::UIGamePlayManager;
    static const EndScreen kScreens[] = {
        {"end_round_win", M::QuickPlay, 1, 0, 2 * kSecond, [](Hud& h) { h.ShowTextWinLose(true); }},
        {"end_round_lose", M::QuickPlay, 0, 1, 2 * kSecond, [](Hud& h) { h.ShowTextWinLose(false); }},
        {"end_quick_play_win", M::QuickPlay, 2, 1, 4 * kSecond, [](Hud& h) { h.end.ShowEndGameStoryMode(true); }},
        {"end_quick_play_lose", M::QuickPlay, 1, 2, 4 * kSecond, [](Hud& h) { h.end.ShowEndGameStoryMode(false); }},
        {"end_story_win", M::Story, 2, 0, 4 * kSecond, [](Hud& h) { h.end.ShowEndGameStoryMode(true); }},
        {"end_two_player", M::TwoPlayer, 2, 1, 4 * kSecond, [](Hud& h) { h.end.ShowEndGameMultiplayerMode(true); }},
        {"survival_revival", M::Survival, 0, 0, kSecond, [](Hud& h) { h.ShowCountDownSurvival(1200); }},
        {"end_survival", M::Survival, 0, 0, 4 * kSecond, [](Hud& h) { h.end.ShowEndGameSurvivalMode(); }},
        {"rate_gift", M::QuickPlay, 2, 0, kSettle, [](Hud& h) { h.ShowPopupRateGift(); }},
        {"ingame_rate", M::QuickPlay, 2, 0, kSettle, [](Hud& h) { h.ShowPopupRate(); }},
    };
    for (const EndScreen& screen : kScreens) {
      Hud* hud = EndOf(screen.mode, screen.player, screen.enemy);
      if (!hud) return;
      screen.show(*hud);
      Shot(screen.name, screen.frames);
    }
  }

  rd::Gallery& gallery_;
  rd::World& world_;
  std::string lang_;
};

}  // namespace

void RegisterScreensGallery(const std::string& lang) {
  // The tour starts on a fresh profile kept in memory, past the first-run tutorial, so every
  // screen shows as a returning player sees it and no stored profile is touched.
  game::Manager::hooks.startupFlow = [](std::function<void()> done) {
    if (game::Manager::database) game::Manager::database->isFirstTut = true;
    done();
  };
  rd::RegisterGallerySection("screens", [lang](rd::Gallery& gallery) {
    rd::Services::Of(gallery.world()).SetPrefs(std::make_unique<rd::MemoryPrefStore>());
    ScreenTour(gallery, lang.empty() ? "en" : lang).Run();
  });
}
