// Base of the objects that exist once per run. A service is an ordinary member of whatever owns the run
// (the Client, or a test's fixture); getInstance() only finds that member and never creates one.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/base/Contract.h"

namespace moonharbor {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& getInstance() {
        if (!current_) failAs("service is not running: ");
        return static_cast<T&>(*current_);
    }

    /// Null outside the service's life; for destructors, which may run while the run is torn down.
    static T* findInstance() { return static_cast<T*>(current_); }

protected:
    Service() {
        if (current_) failAs("service is already running: ");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    [[noreturn, gnu::noinline]] static void failAs(const char* what) {
        fail(std::string(what) + typeid(T).name());
    }

    static inline Service* current_ = nullptr;
};

}  // namespace moonharbor
