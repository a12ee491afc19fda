/*
 * Reads the calls authored for a widget event into Call records, checks them once the objects are
 * built, and runs them when the event fires. Read drops malformed entries and schedules
 * CheckLoaded; Fire tests each call again through Fault, since targets can vanish or still be
 * waiting for Awake when loaded. A fault skips its own call and leaves the rest of the list
 * running. Records are held by shared pointers, so plain copies of an AuthoredCalls share one
 * reported flag, while Copy makes separate records.
 */
#include "engine/ui/AuthoredCalls.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/FieldCodec.hpp"

namespace engine {

namespace {

using Kind = OperationArgument::Kind;

// Object ids first, then component ids: an object target is the object itself.
Object* Resolve(const ContentJson& reference, FieldReadContext& context) {
    // Null when neither lookup finds the reference, which the callers turn into a fault. The
    // filter accepts components of every type.
    if (GameObject* o = context.ResolveObject(reference)) return o;
    return context.ResolveComponent(reference, [](const Component&) { return true; });
}

std::string Describe(const Component& c) { return c.GetTypeName() + " on \"" + c.GetName() + "\""; }

// One argument key of a call into `out`; false with `fault` set when its value is of the wrong shape.
bool ReadArgument(const std::string& key, const ContentJson& value, OperationArgument& out,
                  FieldReadContext& context, std::string& fault) {
    if (key == "text") {
        std::string text;
        if (!FieldCodec::Read(value, text, context, fault)) return false;
        out = OperationArgument(std::move(text));
    } else if (key == "integer") {
        int integer = 0;
        if (!FieldCodec::Read(value, integer, context, fault)) return false;
        out = OperationArgument(integer);
    } else if (key == "float") {
        float real = 0.0f;
        if (!FieldCodec::Read(value, real, context, fault)) return false;
        out = OperationArgument(real);
    } else if (key == "bool") {
        bool boolean = false;
        if (!FieldCodec::Read(value, boolean, context, fault)) return false;
        out = OperationArgument(boolean);
    } else {
        Object* object = nullptr;
        // A null value is a valid argument, passing no object; only an id that resolves to nothing
        // is a fault.
        if (!value.is_null() && !(object = Resolve(value, context))) {
            fault = "unknown object " + value.dump();
            return false;
        }
        out = OperationArgument(object);
    }
    return true;
}

std::shared_ptr<AuthoredCalls::Call> ReadCall(const ContentJson& entry, Kind value, FieldReadContext& context,
                                              std::string& fault) {
    if (!entry.is_object()) {
        fault = "not an object";
        return nullptr;
    }
    auto call = std::make_shared<AuthoredCalls::Call>();
    call->where = context.Where();
    bool hasArgument = false;
    for (const auto& [key, v] : entry.items()) {
        if (key == "target") {
            if (v.is_null()) continue; // reported below as no target
            call->target = Ref<Object>(Resolve(v, context));
            if (!call->target) {
                fault = "unknown target " + v.dump();
                return nullptr;
            }
        } else if (key == "operation") {
            if (!v.is_string() || v.get<std::string>().empty()) {
                fault = "\"operation\" is not a name";
                return nullptr;
            }
            call->operation = v.get<std::string>();
        } else if (key == "text" || key == "integer" || key == "float" || key == "bool" || key == "object" ||
                   key == "dynamic") {
            // Counts keys, not values: "dynamic": false beside "text" is refused as well, although
            // it would change nothing.
            if (hasArgument) {
                fault = "more than one argument";
                return nullptr;
            }
            hasArgument = true;
            if (key != "dynamic") {
                if (!ReadArgument(key, v, call->argument, context, fault)) {
                    fault = "\"" + key + "\": " + fault;
                    return nullptr;
                }
            } else if (!v.is_boolean()) {
                fault = "\"dynamic\" is not true or false";
                return nullptr;
            } else {
                call->dynamic = v.get<bool>();
            }
        } else {
            fault = "unknown key \"" + key + "\"";
            return nullptr;
        }
    }
    if (call->operation.empty()) {
        fault = "no \"operation\"";
        return nullptr;
    }
    if (!call->target.Get()) {
        fault = "no \"target\"";
        return nullptr;
    }
    if (call->dynamic && value == Kind::None) {
        fault = "\"dynamic\" but this event passes no value";
        return nullptr;
    }
    return call;
}

// Whether what the target registers in Awake is known yet.
bool HasAwoken(const Object& target) {
    // An object counts as awake only when each of its components is, because any of them may
    // register the operation in Awake. An object without components counts as awake. Targets are
    // either components or GameObjects, which the cast below relies on.
    if (const auto* c = dynamic_cast<const Component*>(&target)) return c->HasAwoken();
    for (const auto& c : static_cast<const GameObject&>(target).Components())
        if (!c->HasAwoken()) return false;
    return true;
}

std::string Mismatch(const Component& c, const std::string& operation, Kind passed) {
    // Empty when the argument fits. Callers make sure first that the component has the operation.
    const Kind parameter = c.GetOperationParameter(operation);
    if (OperationArgument::Fits(parameter, passed)) return "";
    return c.GetTypeName() + "." + operation + " takes " + OperationArgument::Describe(parameter) + ", not " +
           OperationArgument::Describe(passed);
}

} // namespace

bool AuthoredCalls::Read(const ContentJson& list, Kind value, AuthoredCalls& out, FieldReadContext& context,
                         std::string& error) {
    if (!list.is_array()) {
        error = "expected a list of calls";
        return false;
    }
    std::vector<std::shared_ptr<Call>> calls;
    // One bad entry does not fail the field: of three calls with the second malformed, two are
    // kept and the log names call 1, its place in the authored list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string fault;
        if (auto call = ReadCall(list[i], value, context, fault)) calls.push_back(std::move(call));
        else Debug::LogWarning("Content: " + context.Where() + ": call " + std::to_string(i) + " dropped: " + fault);
    }
    out.calls_ = calls;
    // Captures the records rather than `out`, which may have moved or gone by then. They are the
    // same records that `out` holds, so a fault reported here is not logged again at firing.
    context.AfterConstruction([calls, value] {
        for (const auto& call : calls) CheckLoaded(*call, value);
    });
    return true;
}

ContentJson AuthoredCalls::Write(FieldWriteContext& context) const {
    ContentJson list = ContentJson::array();
    for (const auto& call : calls_) {
        ContentJson entry = ContentJson::object();
        // A target that is gone is written as null, and such an entry is dropped when read back.
        entry["target"] = call->target.Get() ? context.Name(call->target.Get()) : ContentJson();
        entry["operation"] = call->operation;
        const OperationArgument& a = call->argument;
        if (call->dynamic) entry["dynamic"] = true;
        else if (a.kind == Kind::Text) entry["text"] = a.text;
        else if (a.kind == Kind::Integer) entry["integer"] = a.integer;
        else if (a.kind == Kind::Float) entry["float"] = static_cast<double>(a.real);
        else if (a.kind == Kind::Bool) entry["bool"] = a.boolean;
        else if (a.kind == Kind::Object) entry["object"] = a.object.Get() ? context.Name(a.object.Get()) : ContentJson();
        list.push_back(std::move(entry));
    }
    return list;
}

AuthoredCalls AuthoredCalls::Copy(FieldCopyContext& context) const {
    AuthoredCalls copy;
    for (const auto& call : calls_) {
        // A new record, so pointing it at the copied tree leaves the original alone. The reported
        // flag is copied too: a fault already logged for the original stays silent in the copy.
        auto c = std::make_shared<Call>(*call);
        c->target = Ref<Object>(context.Map(call->target.Get()));
        if (c->argument.kind == Kind::Object) c->argument.object = Ref<Object>(context.Map(call->argument.object.Get()));
        copy.calls_.push_back(std::move(c));
    }
    return copy;
}

void AuthoredCalls::Fire(const OperationArgument& value, const std::shared_ptr<bool>& alive) const {
    // A call may change this list or destroy the event's owner, and this object with it. After a
    // call the loop therefore touches only the snapshot and `alive`, which the caller must keep
    // valid throughout.
    const std::vector<std::shared_ptr<Call>> snapshot = calls_;
    for (const auto& call : snapshot) {
        if (!*alive) return;
        const OperationArgument& argument = call->dynamic ? value : call->argument;
        // Asked at every firing, whatever was reported before: the flag only silences the log, so
        // a call whose operation is registered later starts to run.
        const std::string fault = Fault(*call, argument.kind);
        if (!fault.empty()) {
            if (!call->reported) Report(*call, fault);
            continue;
        }
        Object* target = call->target.Get();
        if (auto* c = dynamic_cast<Component*>(target)) c->CallOperation(call->operation, argument);
        else static_cast<GameObject*>(target)->SendMessage(call->operation, argument,
                                                           SendMessageOptions::DontRequireReceiver);
    }
}

std::string AuthoredCalls::Fault(const Call& call, Kind passed) {
    Object* target = call.target.Get();
    if (!target) return "its target is gone";
    if (auto* c = dynamic_cast<Component*>(target)) {
        if (!c->HasOperation(call.operation)) return Describe(*c) + " has no such operation";
        return Mismatch(*c, call.operation, passed);
    }
    // One component that cannot take the argument blocks the call for the whole object. If two
    // components register "Set", one taking text and the other an object, a text argument reaches
    // neither.
    bool found = false;
    for (const auto& c : static_cast<GameObject*>(target)->Components()) {
        if (!c->HasOperation(call.operation)) continue;
        found = true;
        if (std::string m = Mismatch(*c, call.operation, passed); !m.empty()) return m;
    }
    if (!found) return "no component of \"" + static_cast<GameObject*>(target)->name + "\" has such an operation";
    return "";
}

void AuthoredCalls::CheckLoaded(Call& call, Kind value) {
    const Object* target = call.target.Get();
    // A target not yet awake may still register the operation, so judging it now could log a false
    // fault; Fire decides later.
    if (call.reported || !target || !HasAwoken(*target)) return;
    const std::string fault = Fault(call, call.dynamic ? value : call.argument.kind);
    if (!fault.empty()) Report(call, fault);
}

// Fire is const yet can set the flag here, because the records lie behind shared pointers.
void AuthoredCalls::Report(Call& call, const std::string& fault) {
    Debug::LogWarning("Content: " + call.where + ": call to \"" + call.operation + "\" skipped: " + fault);
    call.reported = true;
}

} // namespace engine
