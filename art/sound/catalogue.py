"""Every sound id of the game with its recipe, variants, loop flag and group.

The ids are the names the game's audio manager uses. Variants are for what
repeats (shots, impacts, explosions, hits): the player never hears the same
sample twice in a row. Each group has one loudness target, so a group sounds
even; music sits a few dB under the effects.
"""

from collections import namedtuple

import interface as ui
import machines as mc
import music as mu
import people as pp
import weapons as wp

Entry = namedtuple("Entry", "id recipe variants group loop")

# Loudness targets in LUFS-like dB (see loudness.py).
GROUPS = {
    "gun": -15.5, "explosion": -13.0, "impact": -20.0, "hit": -18.0, "voice": -19.0,
    "mechanical": -21.0, "interface": -23.0, "reward": -20.0, "pass_by": -18.0,
    "engine_loop": -24.0, "ambient_loop": -30.0, "music": -22.0,
}


def e(sound_id, recipe, variants=1, group="interface", loop=False):
    return Entry(sound_id, recipe, variants, group, loop)


SOUNDS = [
    e("MACHINE_GUN", wp.machine_gun, 4, "gun"),
    e("BUTTON_PRESS", ui.button_press),
    e("BUTTON_LOCKED", ui.button_locked),
    e("BUTTON_UPGRADE", ui.button_upgrade, 1, "reward"),
    e("BULLET_FLY_BY", wp.bullet_fly_by, 3, "pass_by"),
    e("EXPLOSION_BOMBER", wp.explosion_bomber, 2, "explosion"),
    e("EXPLOSION_DRONE", wp.explosion_drone, 3, "explosion"),
    e("EXPLOSION_PLANE", wp.explosion_plane, 2, "explosion"),
    e("EXPLOSION_ROCKET", wp.explosion_rocket, 3, "explosion"),
    e("EXPLOSION_TANK", wp.explosion_tank, 2, "explosion"),
    e("GUN_HELPER", wp.helper_gun, 4, "gun"),
    e("GUN_SNIPER", wp.sniper, 3, "gun"),
    e("PICKUP", ui.pickup, 1, "reward"),
    e("TANK_FIRE", wp.cannon, 2, "gun"),
    e("PLANE_FIRE", wp.plane_gun, 3, "gun"),
    e("DRONE_FIRE", wp.drone_gun, 4, "gun"),
    e("PLANE_FLYING", mc.plane_flying, 1, "pass_by"),
    e("DRONE_HIT", pp.drone_hit, 3, "hit"),
    e("ENEMY_HIT", pp.enemy_hit, 4, "hit"),
    e("ENEMY_ATTACK", pp.enemy_attack, 3, "voice"),
    e("ENEMY_HIT_LARGE", pp.enemy_hit_large, 3, "hit"),
    e("PICKUP_HIT", ui.pickup_hit, 1, "hit"),
    e("PARACHUTE_HIT", ui.parachute_hit, 2, "hit"),
    e("HEADSHOT", pp.headshot, 2, "hit"),
    e("IMPACT_GRASS_FX", wp.impact_grass, 3, "impact"),
    e("IMPACT_GROUND_FX", wp.impact_ground, 3, "impact"),
    e("IMPACT_METAL_FX", wp.impact_metal, 3, "impact"),
    e("IMPACT_WIRE_FX", wp.impact_wire, 3, "impact"),
    e("IMPACT_ROCK_FX", wp.impact_rock, 3, "impact"),
    e("IMPACT_WOOD_FX", wp.impact_wood, 3, "impact"),
    e("TANK_ENGINE_LOOP", mc.tank_engine, 1, "engine_loop", True),
    e("MENU_OPEN", ui.menu_open),
    e("MENU_CLOSE", ui.menu_close),
    e("IMPACT_CONCRETE_FX", wp.impact_concrete, 3, "impact"),
    e("TITLE_GAME_START", ui.title_game_start, 1, "reward"),
    e("TOWER_FALL", wp.tower_fall, 1, "explosion"),
    e("AMBIENT_DEFAULT", mc.ambient, 1, "ambient_loop", True),
    e("HELICOPTER_ENGINE_LOOP", mc.helicopter_engine, 1, "engine_loop", True),
    e("HUMMER_ENGINE_LOOP", mc.hummer_engine, 1, "engine_loop", True),
    e("DRONE_ENGINE_LOOP", mc.drone_engine, 1, "engine_loop", True),
    e("PLANE_ENGINE_LOOP", mc.plane_engine, 1, "engine_loop", True),
    e("PLAYER_HELICOPTER_ENGINE_LOOP", mc.player_helicopter_engine, 1, "engine_loop", True),
    e("RELOAD_AUTO", ui.reload_auto, 1, "mechanical"),
    e("RELOAD_LONG", ui.reload_long, 1, "mechanical"),
    e("RELOAD_SUCCESS", ui.reload_success, 1, "mechanical"),
    e("RELOAD_SUCCESS_2", ui.reload_success_2, 1, "mechanical"),
    e("RELOAD_OPEN", ui.reload_open, 1, "mechanical"),
    e("GUN_OUT_OF_AMMO", ui.gun_out_of_ammo, 1, "mechanical"),
    e("ENEMY_DEATH", pp.enemy_death, 3, "voice"),
    e("PLAYER_DEATH", pp.player_death, 1, "voice"),
    e("PLAYER_GRUNT", pp.player_grunt, 3, "voice"),
    e("PLAYER_BREATHING", pp.breathing, 1, "ambient_loop", True),
    # NOT_USED_05 has no sound: nothing plays it.
    e("SLOW_MOTION", ui.slow_motion, 1, "pass_by"),
    e("SECONDARY_EQUIPPED", ui.secondary_equipped, 1, "mechanical"),
    e("ROCKET_LAUNCHED", wp.rocket_launched, 2, "gun"),
    e("EXPLOSION_VASE", wp.explosion_vase, 2, "impact"),
    e("SHOTGUN", wp.shotgun, 3, "gun"),
    e("GRENADE_LAUNCHER", wp.grenade_launcher, 2, "gun"),
    e("FLARE_GUN", wp.flare_gun, 2, "gun"),
    e("BURST_GUN", wp.burst_gun, 4, "gun"),
    e("INFANTRY_RIFLE", wp.infantry_rifle, 4, "gun"),
    e("AMMO_LOTTERY_CLICK", ui.ammo_lottery_click, 3),
    e("AMMO_LOTTERY_SELECTION", ui.ammo_lottery_selection, 1, "reward"),
    e("CRATE_DROP_CARD", ui.crate_drop_card, 2),
    e("CRATE_OPEN", ui.crate_open, 1, "reward"),
    e("LOOTBOX_BAR_FILL", ui.lootbox_bar_fill, 1, "interface", True),
    e("LOOTBOX_UNLOCK", ui.lootbox_unlock, 1, "reward"),
    e("EXP_REWARD_COLLECT", ui.exp_reward_collect, 1, "reward"),
    e("EXP_PROMOTION", ui.exp_promotion, 1, "reward"),
    e("EXP_SPAWN", ui.exp_spawn, 2),
    e("EXP_TRANSFER", ui.exp_transfer, 2),
    e("SCRAP_SPEND", ui.scrap_spend, 2),
    e("SCRAP_REACHED_TARGET", ui.scrap_reached_target, 1, "reward"),
    e("DIORAMA_ITEM_COMPLETE", ui.diorama_item_complete, 1, "reward"),
    e("DIORAMA_COMPLETE", ui.diorama_complete, 1, "reward"),
    e("HEADSHOTS_MILESTONE_REACHED", ui.headshots_milestone, 1, "reward"),
]

MUSIC = [
    e("MAP", mu.map_theme, 1, "music", True),
    e("RESULTS_COMPLETE", mu.results_complete, 1, "music", True),
    e("RESULTS_FAILED", mu.results_failed, 1, "music", True),
    e("LOOTBOX_OPENING", mu.lootbox_opening, 1, "music", True),
]
