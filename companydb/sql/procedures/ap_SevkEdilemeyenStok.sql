-- @params:
-- The open customer order lines of the ERP that cannot be shipped: nothing of the product in the
-- main warehouse. stok_satsipmik is what the open supplier orders still bring of it.
SELECT ifnull(b.KOD_ACIKLAMA, '') AS kod1, c.PLASIYER_KODU AS PLASIYER_KODU, c.cari_kod AS CARI_KOD,
       c.cari_isim AS cari_isim, t.FISNO AS fisno, t.STHAR_TARIH AS tarih, t.STOK_KODU AS stok_kodu,
       s.STOK_ADI AS stok_adi, s.URETICI_KODU AS URETICI_KODU, s.MARKA AS MARKA, s.GRUP_KODU AS GRUP_KODU,
       s.KOD_1 AS KOD_1, s.KOD_2 AS KOD_2, s.ACIKLAMA AS KOD_3, t.STHAR_GCMIK AS miktar,
       t.FIRMA_DOVTUT AS TESLIMMIK, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK,
       ifnull((SELECT sum(g.STHAR_GCMIK - g.FIRMA_DOVTUT) FROM TBLSIPATRA g
               WHERE g.STOK_KODU = t.STOK_KODU AND g.STHAR_GCKOD = 'G' AND g.STHAR_GCMIK > g.FIRMA_DOVTUT), 0)
         AS stok_satsipmik,
       round((t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF, 2) AS kalantutar
FROM TBLSIPATRA t
JOIN TB_CARISABIT c ON c.cari_kod = t.STHAR_ACIKLAMA
JOIN TB_STOKSABIT s ON s.STOK_KODU = t.STOK_KODU
LEFT JOIN TB_STOKBAKIYE k ON k.STOK_ID = s.STOK_ID
LEFT JOIN TB_BOLGE b ON b.IL = c.il
WHERE t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
  AND ifnull(k.BAKIYE0, 0) <= 0
ORDER BY c.cari_kod, t.STHAR_TARIH, t.FISNO, t.INCKEYNO;
