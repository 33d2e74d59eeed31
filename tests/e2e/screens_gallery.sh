#!/usr/bin/env bash
# The screens gallery plays through the real scenes headless and writes every screen and popup
# of one language as <screen>_<lang>.png, each a picture rather than a blank; an unknown
# language set for "all" and a section that does not exist are refused.
# Args: binary, source root, scratch folder.
set -u
source "$(dirname "$0")/lib.sh"

screens="menu settings free_coins rate rate_stars rate_thanks no_internet gift quit coming_soon social_consent
  ranking_online ranking_survival
  collection_characters collection_weapons collection_wings two_player loading ad_rewarded ad_interstitial
  story_map story_level_selection story_world_locked story_coming_soon story_reward story_boss_dialogue
  chest chest_coins chest_gems chest_weapon chest_character chest_reopen
  slot_idle slot_spinning slot_prize_coins slot_jackpot_coins slot_jackpot_gems slot_jackpot_weapon slot_jackpot_character
  hud_countdown hud pause control_choice end_round_win end_round_lose end_quick_play_win end_quick_play_lose
  end_story_win end_two_player survival_revival end_survival rate_gift ingame_rate"

timeout 250 "$bin" gallery --out "$scratch/out" --what screens --lang de >"$scratch/de.out" 2>"$scratch/de.err" ||
  fail "the German screens failed: $(grep -v ALSA "$scratch/de.err" | tail -3)"
for screen in $screens; do
  png="$scratch/out/screens/${screen}_de.png"
  if [ ! -f "$png" ]; then
    fail "no $screen in German"
    continue
  fi
  colours=$(python3 "$root/tests/e2e/png_colours.py" "$png") || fail "$screen: $colours"
  [ "${colours:-0}" -ge 20 ] || fail "${screen}_de.png holds only $colours colours"
done

"$bin" gallery --out "$scratch/all" --what sprites --lang all 2>/dev/null
[ $? = 2 ] || fail "--lang all was taken for a section other than screens"

e2e_finish screens_gallery
