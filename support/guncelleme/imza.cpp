/*
 * Signs and checks data with Ed25519 through OpenSSL's EVP interface, and computes the SHA-256 of
 * a file. The private key travels as PEM text and the public key as its raw 32 bytes. Every
 * OpenSSL object is held by a unique_ptr with its own deleter, so each early return frees what was
 * made. Failures come back as an empty array, false or none rather than an error code.
 */
#include "support/guncelleme/imza.h"

#include <QCryptographicHash>
#include <QFile>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace imza {

namespace {

// These deleters let unique_ptr call the matching OpenSSL free function on every return path.
struct PkeySil
{
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
};
struct MdSil
{
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};
struct BioSil
{
    void operator()(BIO *b) const { BIO_free(b); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeySil>;

// A key of any type other than Ed25519 is refused, so the fixed 64-byte signature and 32-byte
// public key sizes used below always hold. Text that is not a key gives a null key.
Pkey gizliOku(const QByteArray &pem)
{
    std::unique_ptr<BIO, BioSil> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return {};
    Pkey key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        return {};
    return key;
}

// len goes in as the buffer's size and comes back as the number of bytes written, so any result
// other than exactly 32 bytes gives an empty array.
QByteArray acikHam(EVP_PKEY *key)
{
    QByteArray out(32, '\0');
    size_t len = size_t(out.size());
    if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char *>(out.data()), &len) != 1 || len != 32)
        return {};
    return out;
}

} // namespace

AnahtarCifti anahtarUret()
{
    EVP_PKEY *ham = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    Pkey key(ham);
    AnahtarCifti cift;
    if (!key)
        return cift;
    std::unique_ptr<BIO, BioSil> bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return cift;
    char *data = nullptr;
    // data points into the BIO's own buffer; the QByteArray copies it before the BIO is freed on
    // return.
    const long len = BIO_get_mem_data(bio.get(), &data);
    cift.gizliPem = QByteArray(data, qsizetype(len));
    cift.acikAnahtar = acikHam(key.get());
    return cift;
}

QByteArray acikAnahtari(const QByteArray &gizliPem)
{
    const Pkey key = gizliOku(gizliPem);
    return key ? acikHam(key.get()) : QByteArray();
}

QByteArray imzala(const QByteArray &gizliPem, const QByteArray &veri)
{
    const Pkey key = gizliOku(gizliPem);
    std::unique_ptr<EVP_MD_CTX, MdSil> ctx(EVP_MD_CTX_new());
    // Ed25519 signs the whole message in one pass with no separate digest, so the digest argument
    // is null and the one-shot EVP_DigestSign is used.
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return {};
    QByteArray out(64, '\0');
    size_t len = size_t(out.size());
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &len,
                       reinterpret_cast<const unsigned char *>(veri.constData()), size_t(veri.size())) != 1 ||
        len != 64)
        return {};
    return out;
}

bool dogrula(const QByteArray &acikAnahtar, const QByteArray &veri, const QByteArray &imza)
{
    // A key or signature of the wrong length is rejected before any OpenSSL object is built,
    // giving a plain false.
    if (acikAnahtar.size() != 32 || imza.size() != 64)
        return false;
    Pkey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char *>(acikAnahtar.constData()), 32));
    std::unique_ptr<EVP_MD_CTX, MdSil> ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(imza.constData()), size_t(imza.size()),
                            reinterpret_cast<const unsigned char *>(veri.constData()), size_t(veri.size())) == 1;
}

std::optional<QByteArray> dosyaOzeti(const QString &yol)
{
    QFile file(yol);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the file to its end; a read error gives none, never a digest of part of the
    // file.
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result().toHex();
}

} // namespace imza
