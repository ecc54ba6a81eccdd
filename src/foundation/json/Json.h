#pragma once

// The whole node model in one include.
#include "foundation/json/JCollection.h"
#include "foundation/json/JToken.h"
#include "foundation/json/JValue.h"
