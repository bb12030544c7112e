#pragma once

#include "app/cerceve/adlar.h"
#include "app/core/context.h"
#include "app/core/hizmetler.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class AnaPencere;
class QObject;
class QWidget;

// How a subsystem plugs into the program. Each subsystem folder has one module (a Modul) that the
// shell lists; at start the shell hands every module the registry (ModulKaydi) in the order of
// their dependencies:
//   1. kaydet(): the module puts its pages into the frame, registers the handlers of the commands
//      and timers it owns, and offers its services (each behind an interface of app/cerceve/hizmet).
//   2. hazirla(): every module has registered; the module looks up the services it needs with
//      gerekli<...>(), so that a missing one is an error at start (EksikHizmet), not a silent
//      do-nothing later.
// Every handler registered here runs inside the handler boundary (platform/sinir.h).
class ModulKaydi
{
public:
    virtual ~ModulKaydi() = default;

    virtual AppContext &context() = 0;
    virtual AnaPencere &anaPencere() = 0;
    Hizmetler &hizmetler() { return context().hizmetler(); }

    // Puts a page in place of the frame's empty page of that name; the frame owns it from now on.
    // A page that also derives from CalismaSayfasi gets the frame's calls (calismasayfasi.h).
    virtual void sayfaKoy(const SayfaAdi &ad, QWidget *sayfa) = 0;
    // The handler of a command of the frame; the receiver is the handler's context (it goes with it).
    virtual void eylemIsle(const EylemAdi &ad, QObject *alici, std::function<void()> isleyici) = 0;
    // The handler of a timer of the frame.
    virtual void zamanlayiciIsle(const ZamanlayiciAdi &ad, QObject *alici, std::function<void()> isleyici) = 0;

    // Offers a service: owned elsewhere (a page of the frame) or owned by the registry.
    template <class Arayuz> void hizmetSun(Arayuz *impl) { hizmetler().sun<Arayuz>(impl); }
    template <class Arayuz> void hizmetSun(std::unique_ptr<Arayuz> impl) { hizmetler().sun<Arayuz>(std::move(impl)); }
    // A needed service; EksikHizmet when no module offers it.
    template <class Arayuz> Arayuz &gerekli() { return hizmetler().gerekli<Arayuz>(); }
};

class Modul
{
public:
    virtual ~Modul() = default;

    // The module's name ("katalog", "sepet", ...) and the modules that must register before it.
    virtual QString ad() const = 0;
    virtual QStringList gerekenler() const { return {}; }

    virtual void kaydet(ModulKaydi &kayit) = 0;
    virtual void hazirla(ModulKaydi &kayit) { (void)kayit; }
};

// The modules in the order they register: every module after the modules it names in gerekenler(),
// otherwise in the order given. A module named there that is not in the list, or a circle of
// dependencies, is an error (std::logic_error naming the modules).
std::vector<Modul *> modulSirasi(const std::vector<std::unique_ptr<Modul>> &moduller);

// Assembles the program: every module registers (kaydet) in dependency order, then every module
// looks up what it needs (hazirla). Errors (a missing service, a missing module) go to the caller.
void modulleriKur(const std::vector<std::unique_ptr<Modul>> &moduller, ModulKaydi &kayit);
