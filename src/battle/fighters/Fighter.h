#pragma once

// A fighter with all the components that the modes and skills reach through it.

#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterAi.h"
#include "battle/fighters/CharacterAttack.h"
#include "battle/fighters/CharacterHealth.h"
#include "battle/fighters/CharacterMove.h"
#include "battle/fighters/CharacterSkill.h"
