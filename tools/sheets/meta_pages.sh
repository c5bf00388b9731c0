#!/usr/bin/env bash
# Draws docs/pictures/meta_pages.jpg: every page between missions (the crate
# being dealt, the map, the shop, the armory, an item's detail, a new item,
# the diorama, the rank tree and a promotion) at 9:21, 9:16 and 3:4, one row
# a shape. The game plays itself there through playtest; needs ImageMagick.
source "$(dirname "$0")/sheet.sh"
export SDL_AUDIODRIVER=dummy
win='fight 300; wait 3; press CloseAd; wait 4; press Continue; until page LOOT_BOX_SCREEN'
deal='wait 0.5; tap 0.5 0.5; wait 0.5; tap 0.5 0.5; until page META_MAP_SCREEN; wait 1'
rows=()
for size in "${sheet_sizes[@]}"; do
    out="$shots/$size"
    mkdir -p "$out"
    args=(--seed 2 --clock 2027-01-08T21:00:00Z --size "$size")
    "$playtest" "${args[@]}" -e "mission 5; $win; wait 0.5; tap 0.5 0.5; wait 1.2; shot $out/1_crate.png;
        wait 0.5; tap 0.5 0.5; until page META_MAP_SCREEN; wait 1; shot $out/2_map.png;
        press SHOP; until page META_SHOP_SCREEN; wait 1; shot $out/3_shop.png;
        press ARMORY; until page META_ARMORY_SCREEN; wait 1; shot $out/4_armory.png;
        press Info; until page CARD_INFO_SCREEN; wait 1; shot $out/5_info.png; press Close; wait 1;
        press MAP; until page META_MAP_SCREEN; mission 7; $win; wait 0.5; tap 0.5 0.5; wait 0.5; tap 0.5 0.5;
        until page ITEM_UNLOCK_SCREEN; wait 1.5;
        shot $out/6_unlock.png" >/dev/null 2>&1 || echo "meta_pages: the armory run stopped short at $size" >&2
    "$playtest" "${args[@]}" --remote content/cohorts/ab_diorama_standard.json -e "mission 5; $win; $deal; wait 2;
        mission 10; $win; wait 0.5; tap 0.5 0.5; wait 0.5; tap 0.5 0.5; until page DIORAMA_SCREEN; wait 1;
        hold 0.5 0.5 7; wait 0.3; shot $out/7_diorama.png" >/dev/null 2>&1 ||
        echo "meta_pages: the diorama run stopped short at $size" >&2
    "$playtest" "${args[@]}" --remote content/cohorts/ab_xp_promotion_counter_control.json -e "reach 25; wait 1;
        tap 0.5 0.5; wait 1; tap 0.5 0.5; wait 2; press Tap; until page META_MAP_SCREEN; wait 3;
        press Experience; until page EXPERIENCE_SCREEN; wait 1; shot $out/8_tree.png; press Claim;
        until page LOOT_BOX_SCREEN; wait 1; tap 0.5 0.5; wait 1; tap 0.5 0.5; until page EXPERIENCE_PROMOTION_SCREEN;
        wait 1.5; shot $out/9_promotion.png" >/dev/null 2>&1 ||
        echo "meta_pages: the rank run stopped short at $size" >&2
    sheet_row "$shots/row_$size.png" '#101A2B' x1 x480+4+4 "$out"/*.png
    rows+=("$shots/row_$size.png")
done
sheet_stack meta_pages.jpg '#101A2B' '1600x>' 80 "${rows[@]}"
