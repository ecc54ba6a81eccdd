/*
 * Lets functions of differing signatures be called by name with a list of variant values. Add has
 * std::function deduce the signature, Checked hides it in a closure of one common type, and Call
 * finds that closure, which tests and unpacks the arguments in Apply.
 */
#pragma once

#include <functional>
#include <map>
#include <type_traits>

#include "engine/device/HostApplication.h"

namespace twofold {

// A host object made of named functions. A call's arguments are checked against the function's parameters.
class MethodTable : public HostObject {
public:
    // The function needs one definite signature, or std::function cannot deduce it. Adding a name
    // again replaces the earlier function.
    template <class Function>
    void Add(const std::string& name, Function function) {
        methods_[name] = Checked(name, std::function(std::move(function)));
    }

    HostValue Call(const std::string& method, const HostArguments& arguments) override {
        const auto found = methods_.find(method);
        if (found == methods_.end()) throw HostError("The host has no method " + method);
        return found->second(arguments);
    }

private:
    using Method = std::function<HostValue(const HostArguments&)>;

    // The closure owns copies of the name and the function, so it stays valid after Add returns.
    template <class Result, class... Params>
    static Method Checked(std::string name, std::function<Result(Params...)> function) {
        return [name, function](const HostArguments& arguments) {
            return Apply(name, function, arguments, std::index_sequence_for<Params...>());
        };
    }

    template <class Result, class... Params, size_t... Index>
    static HostValue Apply(const std::string& name, const std::function<Result(Params...)>& function,
                           const HostArguments& arguments, std::index_sequence<Index...>) {
        // The count is compared first, so that no index past the end is read. Types must match
        // exactly, without conversion: a const std::string& parameter takes only an argument that
        // holds a std::string.
        const bool fits = arguments.size() == sizeof...(Params) &&
                          (std::holds_alternative<std::decay_t<Params>>(arguments[Index]) && ...);
        if (!fits) throw HostError("Wrong arguments for the host's method " + name);
        // A void function answers with a default HostValue.
        if constexpr (std::is_void_v<Result>) {
            function(std::get<std::decay_t<Params>>(arguments[Index])...);
            return {};
        } else {
            return function(std::get<std::decay_t<Params>>(arguments[Index])...);
        }
    }

    std::map<std::string, Method> methods_;
};

}  // namespace twofold
