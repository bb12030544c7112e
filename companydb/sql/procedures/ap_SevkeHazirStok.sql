-- @params:
-- The open customer order lines of the ERP that the main warehouse can ship now, customer by
-- customer and oldest first: "TAMAMI" when the balance covers what is left of the line, "KISMİ"
-- when it covers part of it. The region is that of the customer's province.
SELECT ifnull(b.KOD_ACIKLAMA, '') AS kod1, c.PLASIYER_KODU AS PLASIYER_KODU, c.cari_kod AS CARI_KOD,
       c.cari_isim AS cari_isim, t.FISNO AS fisno, t.STHAR_TARIH AS tarih, t.STOK_KODU AS stok_kodu,
       s.STOK_ADI AS stok_adi, s.URETICI_KODU AS URETICI_KODU, s.MARKA AS MARKA, s.GRUP_KODU AS GRUP_KODU,
       s.KOD_1 AS KOD_1, s.KOD_2 AS KOD_2, s.ACIKLAMA AS KOD_3,
       CASE WHEN ifnull(k.BAKIYE0, 0) >= t.STHAR_GCMIK - t.FIRMA_DOVTUT THEN 'TAMAMI' ELSE 'KISMİ' END AS durumu,
       ifnull(k.BAKIYE0, 0) AS BAKIYE, t.STHAR_GCMIK AS miktar, t.FIRMA_DOVTUT AS TESLIMMIK,
       t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK,
       round((t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF, 2) AS kalantutar
FROM TBLSIPATRA t
JOIN TB_CARISABIT c ON c.cari_kod = t.STHAR_ACIKLAMA
JOIN TB_STOKSABIT s ON s.STOK_KODU = t.STOK_KODU
LEFT JOIN TB_STOKBAKIYE k ON k.STOK_ID = s.STOK_ID
LEFT JOIN TB_BOLGE b ON b.IL = c.il
WHERE t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
  AND ifnull(k.BAKIYE0, 0) > 0
ORDER BY c.cari_kod, t.STHAR_TARIH, t.FISNO, t.INCKEYNO;
