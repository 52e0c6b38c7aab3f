/*
 * Keeps one process-wide flag, off at start, behind its getter and setter.
 */
#include "platform/engine/assets/async_loads.h"

namespace engine {
namespace {
bool g_completeAtOnce = false;
}  // namespace

bool AsyncLoads::CompleteAtOnce() { return g_completeAtOnce; }
void AsyncLoads::SetCompleteAtOnce(bool a_atOnce) { g_completeAtOnce = a_atOnce; }

}  // namespace engine
