/*
 * Raises the manager's Initialized event before InitializeConfig returns, ignoring both texts.
 */
#include "ads/sdk/VexaEditor.h"

#include "ads/sdk/VexaManager.h"

namespace VexaSdk {

void VexaEditor::InitializeConfig(const std::optional<std::string>&, const std::optional<std::string>&) {
    _manager.FakeInit();
}

}  // namespace VexaSdk
