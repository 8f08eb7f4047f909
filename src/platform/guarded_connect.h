#pragma once

#include "common/guard.h"

#include <QMetaObject>
#include <QObject>

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace guardedConnect {

template <class F, class Args, std::size_t... I>
constexpr bool takesLeading(std::index_sequence<I...>)
{
    return std::is_invocable_v<F&, std::tuple_element_t<I, Args>...>;
}

// Calls `f` with as many of the leading arguments as it takes, as Qt calls a slot.
template <std::size_t N, class F, class Args>
void callWithLeading(F& f, Args& args)
{
    if constexpr (takesLeading<F, Args>(std::make_index_sequence<N>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            std::invoke(f, std::get<I>(args)...);
        }(std::make_index_sequence<N>{});
    } else if constexpr (N == 0) {
        static_assert(N != 0, "the handler takes no leading part of the signal's arguments");
    } else {
        callWithLeading<N - 1>(f, args);
    }
}

// A member function bound to its receiver; any other handler as it is.
template <class Receiver, class Handler>
auto bound(Receiver* receiver, Handler handler)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return [receiver, handler](auto&&... args)
                   -> decltype(std::invoke(handler, receiver, std::forward<decltype(args)>(args)...)) {
            return std::invoke(handler, receiver, std::forward<decltype(args)>(args)...);
        };
    } else {
        static_cast<void>(receiver);
        return handler;
    }
}

} // namespace guardedConnect

// Connects `signal` to `handler` (a callable, or a member function of
// `receiver`) inside Run_Guarded: an error shows one box for the event and
// nothing escapes into Qt. The handler may take fewer arguments than the signal.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    auto call = guardedConnect::bound(receiver, std::move(handler));
    return QObject::connect(sender, signal, receiver, [call = std::move(call)](auto&&... args) mutable {
        auto held = std::forward_as_tuple(args...);
        Run_Guarded([&] { guardedConnect::callWithLeading<sizeof...(args)>(call, held); });
    });
}
