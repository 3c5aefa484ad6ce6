// The payment sheet of the two store stand-ins. Paying is one request to the address that the server gave
// with the order; no money moves.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace moonharbor::TZ {

enum class PayOutcome { Paid, Cancelled, Failed };

class SandboxPayment {
public:
    /// `error` says why a payment failed.
    using Done = std::function<void(PayOutcome outcome, std::string_view error)>;

    /// How the next payments end; with Paid, the sandbox can still refuse or be out of reach.
    PayOutcome nextOutcome = PayOutcome::Paid;

    void pay(const std::string& address, Done done);

    int paymentsStarted() const { return paymentsStarted_; }

private:
    int paymentsStarted_ = 0;
};

}  // namespace moonharbor::TZ
