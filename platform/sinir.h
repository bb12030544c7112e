#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// The handler boundary. Every handler that Qt calls (a slot of a signal, an action, a timer, a
// callback a view asks while it paints) runs through this helper: an error it raises stops here and
// goes to the one installed error handler (the application's error service), so that no exception
// ever unwinds through Qt's own frames. Code that calls a handler directly still sees its errors.
namespace sinir {

// What the boundary does with an error: the object whose handler raised it and the error.
using HataIsleyici = std::function<void(QObject *kaynak, const std::exception &hata)>;

// Installs the handler and returns the previous one; an empty handler restores the default, which
// writes the error to the standard error stream.
HataIsleyici kur(HataIsleyici isleyici);

// Hands an error to the installed handler. Never throws: an error of the handler itself is written
// to the standard error stream.
void bildir(QObject *kaynak, const std::exception &hata) noexcept;

// Runs f; an error it raises goes to bildir(). Answers whether f ended without an error.
template <class F> bool calistir(QObject *kaynak, F &&f) noexcept
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception &hata) {
        bildir(kaynak, hata);
    }
    return false;
}

// A handler wrapped in the boundary, for connect(): arguments of the signal are passed on as far as
// the handler takes them.
template <class F> auto koru(QObject *kaynak, F f)
{
    return [kaynak, f = std::move(f)](auto &&...args) mutable noexcept {
        calistir(kaynak, [&] {
            if constexpr (std::is_invocable_v<F &, decltype(args)...>)
                std::invoke(f, std::forward<decltype(args)>(args)...);
            else
                std::invoke(f);
        });
    };
}

// connect() with the handler inside the boundary. The receiver is the context of the connection
// (the handler goes with it) and the source reported with an error. The handler is a callable or a
// member function of the receiver.
template <class Gonderen, class Sinyal, class Alici, class F>
QMetaObject::Connection baglan(const Gonderen *gonderen, Sinyal sinyal, Alici *alici, F isleyici,
                               Qt::ConnectionType tur = Qt::AutoConnection)
{
    if constexpr (std::is_member_function_pointer_v<F>) {
        return QObject::connect(gonderen, sinyal, alici,
                                koru(alici,
                                     [alici, isleyici](auto &&...args) {
                                         if constexpr (std::is_invocable_v<F, Alici *, decltype(args)...>)
                                             std::invoke(isleyici, alici, std::forward<decltype(args)>(args)...);
                                         else
                                             std::invoke(isleyici, alici);
                                     }),
                                tur);
    } else {
        return QObject::connect(gonderen, sinyal, alici, koru(alici, std::move(isleyici)), tur);
    }
}

} // namespace sinir
