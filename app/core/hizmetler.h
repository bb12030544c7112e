#pragma once

#include <QString>
#include <any>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

// The services the subsystems offer each other, each behind an interface and found by it. A module
// registers its implementations at start; others look them up by the interface. A service that is
// needed and missing is an error (EksikHizmet), raised at start when the program is assembled.
class EksikHizmet : public std::runtime_error
{
public:
    explicit EksikHizmet(const QString &arayuz)
        : std::runtime_error(QStringLiteral("Gerekli hizmet kurulmamış: %1").arg(arayuz).toStdString())
    {
    }
};

// Every service interface names itself for the error of a missing service:
//   class SepetHizmeti { public: static constexpr const char *HizmetAdi = "SepetHizmeti"; ... };
class Hizmetler
{
public:
    Hizmetler() = default;
    Hizmetler(const Hizmetler &) = delete;
    Hizmetler &operator=(const Hizmetler &) = delete;

    // Registers an implementation owned elsewhere (a page: the frame owns it); null removes it.
    template <class Arayuz> void sun(Arayuz *impl)
    {
        const std::type_index tur(typeid(Arayuz));
        m_sahipli.erase(tur);
        if (impl)
            m_kayitlar[tur] = impl;
        else
            m_kayitlar.erase(tur);
    }
    // Registers an implementation the registry owns.
    template <class Arayuz> void sun(std::unique_ptr<Arayuz> impl)
    {
        Arayuz *ham = impl.get();
        sun<Arayuz>(ham);
        if (ham)
            m_sahipli[std::type_index(typeid(Arayuz))] = std::shared_ptr<Arayuz>(std::move(impl));
    }

    // The implementation of an interface, or null when none is registered.
    template <class Arayuz> Arayuz *bul() const
    {
        const auto i = m_kayitlar.find(std::type_index(typeid(Arayuz)));
        return i == m_kayitlar.end() ? nullptr : static_cast<Arayuz *>(i->second);
    }
    // The implementation of a needed interface; EksikHizmet when none is registered.
    template <class Arayuz> Arayuz &gerekli() const
    {
        if (Arayuz *impl = bul<Arayuz>())
            return *impl;
        throw EksikHizmet(QString::fromLatin1(Arayuz::HizmetAdi));
    }
    template <class Arayuz> bool var() const { return bul<Arayuz>() != nullptr; }

    // Every registration goes (owned ones are destroyed).
    void temizle()
    {
        m_kayitlar.clear();
        m_sahipli.clear();
    }

private:
    std::unordered_map<std::type_index, void *> m_kayitlar;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_sahipli;
};
