#pragma once
// The one error shape every backend call reports through its error callback.

#include <string>
#include <string_view>

namespace platform {

enum class BackendErrorCode {
    Unknown = 1,
    InvalidParams,
    NotSignedIn,
    AccountNotFound,
    InvalidTitleId,
    InvalidDisplayName,
    InsufficientFunds,
    UnknownVirtualCurrency,
    CurrencyOverflow,
    StatisticNotFound,
    ProfileNotFound,
    ScriptNotFound,
    ScriptError,
    QueueNotFound,
    TicketNotFound,
    MatchNotFound,
    EntityMismatch,
    NoServerAvailable,
    StoreUnavailable,
};

class BackendError {
public:
    BackendError() = default;
    BackendError(BackendErrorCode code, std::string errorMessage);

    BackendErrorCode code = BackendErrorCode::Unknown;
    std::string errorMessage;

    // Name of the code, e.g. "InsufficientFunds".
    std::string_view CodeName() const;
    // One line for logs: code name, number and message.
    std::string ErrorReport() const;
};

} // namespace platform
