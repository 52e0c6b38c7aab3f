#include "platform/engine/testing/runtime_fixture.h"
