/*
 * Registers the level's end cap and publishes its attach point as a named field.
 */
#include "game/flow/stages/stage_end.h"

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(cStageEnd)

void cStageEnd::Describe(engine::Fields<cStageEnd>& fields) { fields.Add("m_AttachPoint", &cStageEnd::m_AttachPoint); }
