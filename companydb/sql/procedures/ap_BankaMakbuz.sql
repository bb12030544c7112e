-- @params: @KOD TEXT
-- The customer's card payment receipts, oldest first. The card number comes masked; the amount with
-- commission is the credited amount grown by the bank's commission for the instalments.
SELECT m.CARI_KOD, c.cari_isim AS CARI_ISIM, m.ISLEMTARIHI, m.BANKAADI, m.TAKSITSAYISI, m.KARTUZERINDEKIISIM,
       m.KARTNO, m.ONAYKODU, m.IPADRES, m.TUTAR, m.ISLEMNO,
       round(m.TUTAR * (1 + m.KOMISYON_ORANI / 100.0), 2) AS KOMISYONLUTUTAR
FROM TB_POSMAKBUZ m
JOIN TB_CARISABIT c ON c.cari_kod = m.CARI_KOD
WHERE m.CARI_KOD = @KOD
ORDER BY m.ISLEMTARIHI, m.MAKBUZ_ID;
