/*
 * Pairs each host call with the Java signature that fits its argument and result.
 */
#include "Classes/bridge/HostClasses.h"

#include "engine/host/Host.h"

namespace game {

bool callHost(const char* hostClass, const char* method, const std::optional<std::string>& text) {
    // An empty text still counts as a text; only an absent one selects the signature without a
    // parameter.
    return engine::host().call({hostClass, method, text ? "(Ljava/lang/String;)V" : "()V"}, text);
}

void callHostActivity(const char* method) {
    engine::host().call({kHostActivity, method, std::string{"()L"} + kHostActivity + ";"}, std::nullopt);
}

}  // namespace game
