// Small pieces the weekly race's pages share: the settings and the saved
// event behind them, the screen's aspect, and a text key with its {0} filled.
#pragma once

#include <string>

#include "engine/base/format.h"
#include "game/core/localization/localization.h"

class cHeadshotEventSO;
namespace SaveData {
struct HeadshotEventSaveData;
}

namespace headshot_pages {

cHeadshotEventSO* Settings();
SaveData::HeadshotEventSaveData* EventSave();
// Screen width / height; 0 before the screen's size is known.
float ScreenAspect();

template <typename T>
std::string KeyWith(const char* key, const T& value) {
    return engine::Format(Localization::GetTranslation(key), value);
}

}  // namespace headshot_pages
