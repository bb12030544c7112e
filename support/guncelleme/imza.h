#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The signatures of a release: Ed25519 through OpenSSL. The distributor keeps the private key
// (PEM, PKCS#8); every installation holds the 32-byte public key (base64 in its settings), so an
// update server alone can never make a client install a file.
namespace imza {

struct AnahtarCifti
{
    QByteArray gizliPem;    // the private key, PEM: stays with the distributor
    QByteArray acikAnahtar; // the raw 32-byte public key
};

// A fresh key pair.
AnahtarCifti anahtarUret();

// The signature (64 bytes) of the data with the PEM private key; empty when the key cannot be read.
QByteArray imzala(const QByteArray &gizliPem, const QByteArray &veri);

// The public key of a PEM private key (32 bytes); empty when the key cannot be read.
QByteArray acikAnahtari(const QByteArray &gizliPem);

// True only when the signature is the public key's signature of exactly these bytes.
bool dogrula(const QByteArray &acikAnahtar, const QByteArray &veri, const QByteArray &imza);

// The SHA-256 digest of a file in lower-case hexadecimal; none when it cannot be read.
std::optional<QByteArray> dosyaOzeti(const QString &yol);

} // namespace imza
