#include "game/ui/map/mission_marker.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cMissionMarker)

void cMissionMarker::cState::Describe(engine::Fields<cState>&) {}                                        // SKELETON
void cMissionMarker::Describe(engine::Fields<cMissionMarker>&) {}                                        // SKELETON
void cMissionMarker::Initialise(bool, Enums::eLevelType, eStatus, int) {}                                // SKELETON
engine::RectTransform* cMissionMarker::GetPathIn() const { return nullptr; }                             // SKELETON
engine::RectTransform* cMissionMarker::GetPathOut() const { return nullptr; }                            // SKELETON
const std::string& cMissionMarker::GetMissionSprite(Enums::eLevelType) const { return m_StandardIcon; }  // SKELETON
void cMissionMarker::PlayButtonPressed() {}                                                              // SKELETON
void cMissionMarker::OnCreate() {}                                                                       // SKELETON
const cMissionMarker::cState& cMissionMarker::Current() const { return m_StateLocked; }                  // SKELETON
