#pragma once

// The logins of the reference database's demo company (listed in the README). Dealers B0001 to
// B0030 log in with their code on terminal 1 (B0001 to B0010 also on terminal 2); representatives
// P01 to P05 and the back-office user MERKEZ with their login code.
namespace companydb::demo {

inline constexpr const char *Parola = "1234";                 // every demo login
inline constexpr const char *IkinciTerminalParolasi = "5678"; // terminal 2 of B0001..B0010
inline constexpr const char *IlkParola = "ilk1234";           // B0003, terminal 1: the initial password

inline constexpr const char *Bayi = "B0001";                  // an ordinary dealer, condition code A, basket lines
inline constexpr const char *AyniCariBayi = "B0002";          // shares its AYNICARI code with B0001
inline constexpr const char *IlkParolaBayisi = "B0003";       // logs in with the initial password
inline constexpr const char *SiparisYetkisizBayi = "B0004";   // rights row: no orders, no account movements
inline constexpr const char *FaturaKilitliBayi = "B0005";     // account state "B"
inline constexpr const char *TumKilitliBayi = "B0006";        // account state "C", overdue
inline constexpr const char *KisitliTerminalBayisi = "B0007"; // terminal 2 may not search, no quantities
inline constexpr const char *GecikmeliBayi = "B0008";         // overdue debt
inline constexpr const char *PesinBayi = "B0009";             // pays before the order is accepted
inline constexpr const char *KapaliBayi = "B0030";            // web access closed (login answers 2)

inline constexpr const char *Temsilci = "P01";             // representative of B0001..B0006
inline constexpr const char *MerkezKullanicisi = "MERKEZ"; // back-office user (type 2)

} // namespace companydb::demo
