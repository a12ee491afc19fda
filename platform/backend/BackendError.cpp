/*
 * Carries an error code with its message and turns the pair into text for logs, with CodeName
 * supplying the name that ErrorReport prints.
 */
#include "platform/backend/BackendError.hpp"

namespace platform {

// In the initializers the parameter names hide the members, so std::move takes the by-value
// argument.
BackendError::BackendError(BackendErrorCode code, std::string errorMessage)
    : code(code), errorMessage(std::move(errorMessage)) {}

std::string_view BackendError::CodeName() const {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a code added without a name.
    switch (code) {
    case BackendErrorCode::Unknown: return "Unknown";
    case BackendErrorCode::InvalidParams: return "InvalidParams";
    case BackendErrorCode::NotSignedIn: return "NotSignedIn";
    case BackendErrorCode::AccountNotFound: return "AccountNotFound";
    case BackendErrorCode::InvalidTitleId: return "InvalidTitleId";
    case BackendErrorCode::InvalidDisplayName: return "InvalidDisplayName";
    case BackendErrorCode::InsufficientFunds: return "InsufficientFunds";
    case BackendErrorCode::UnknownVirtualCurrency: return "UnknownVirtualCurrency";
    case BackendErrorCode::CurrencyOverflow: return "CurrencyOverflow";
    case BackendErrorCode::StatisticNotFound: return "StatisticNotFound";
    case BackendErrorCode::ProfileNotFound: return "ProfileNotFound";
    case BackendErrorCode::ScriptNotFound: return "ScriptNotFound";
    case BackendErrorCode::ScriptError: return "ScriptError";
    case BackendErrorCode::QueueNotFound: return "QueueNotFound";
    case BackendErrorCode::TicketNotFound: return "TicketNotFound";
    case BackendErrorCode::MatchNotFound: return "MatchNotFound";
    case BackendErrorCode::EntityMismatch: return "EntityMismatch";
    case BackendErrorCode::NoServerAvailable: return "NoServerAvailable";
    case BackendErrorCode::StoreUnavailable: return "StoreUnavailable";
    }
    // Reached for a number outside the enum, such as a cast 0, because the codes start at 1.
    return "Unknown";
}

std::string BackendError::ErrorReport() const {
    // InsufficientFunds is the seventh code, so with the message "Low" this gives
    // "InsufficientFunds (7): Low".
    return std::string(CodeName()) + " (" + std::to_string(static_cast<int>(code)) + "): " + errorMessage;
}

} // namespace platform
