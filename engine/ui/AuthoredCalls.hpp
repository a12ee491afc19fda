#pragma once
// The calls a widget event makes as authored in content: each names a target
// (an object or a component of the same file), an operation registered on it
// and either a fixed argument or the event's own value. This is the value of
// an event field (Button.onClick, Slider.onValueChanged, ...):
//   "onClick": [{"target": "menu", "operation": "UpdateSceneIndex", "text": "Level 3"}]
// Argument keys (at most one): "text", "integer", "float", "bool", "object"
// (an id or null), or "dynamic": true for the event's value. A malformed call
// is dropped with a log line when read; an operation its target lacks (or
// whose parameter does not take the argument) is logged once, when the built
// objects have had Awake, or at the first firing if the target had not, and
// the call is skipped whenever it fires. An object target reaches each of its
// components that registers the operation, as SendMessage does.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/OperationArgument.hpp"
#include "engine/Ref.hpp"

namespace engine {

class FieldReadContext;
class FieldWriteContext;
class FieldCopyContext;

class AuthoredCalls {
public:
    struct Call {
        // A GameObject or a component.
        Ref<Object> target;
        std::string operation;
        // Passes the event's own value instead of `argument`.
        bool dynamic = false;
        OperationArgument argument;
        // Where it was authored, for log lines.
        std::string where;
        // Its fault has been logged once and is not logged again.
        bool reported = false;
    };

    // `value` is the kind of value the event passes; None when it passes none a call can take.
    static bool Read(const nlohmann::ordered_json& list, OperationArgument::Kind value, AuthoredCalls& out,
                     FieldReadContext& context, std::string& error);
    nlohmann::ordered_json Write(FieldWriteContext& context) const;
    // The calls for a copy made by Instantiate: targets and object arguments inside the
    // copied tree point at their copies.
    AuthoredCalls Copy(FieldCopyContext& context) const;

    // Runs the calls in list order with the event's value; stops once `alive` turns false
    // (a call removed the event's owner). A call that throws is logged by CallOperation.
    void Fire(const OperationArgument& value, const std::shared_ptr<bool>& alive) const;
    std::size_t Count() const { return calls_.size(); }

private:
    // Why the call cannot run with an argument of kind `passed`; empty when it can.
    static std::string Fault(const Call& call, OperationArgument::Kind passed);
    static void CheckLoaded(Call& call, OperationArgument::Kind value);
    static void Report(Call& call, const std::string& fault);

    // Shared by copies of the event (a trigger fires a copy), so a fault is logged once.
    std::vector<std::shared_ptr<Call>> calls_;
};

} // namespace engine
