-- @params: @PLASIYERKODU TEXT, @BASLAMA DATE, @BITIS DATE
-- A representative's bonus per document dated from BASLAMA to BITIS (both days whole); every
-- representative's when the code is NULL or empty. A document counts for the representative it
-- names, or for its customer's representative when it names none:
--   'Satis Prim'    sales invoices (BELGE_NO the invoice number), on the amount without VAT;
--   'Iade'          return invoices, the amount without VAT negative, so is their bonus;
--   'Tahsilat Prim' the collections the representative noted;
--   'POS Prim'      card payments of his customers through the virtual POS.
-- PRIM is TUTAR times the representative's rate for the kind of document (TB_PRIMORAN; the row with
-- the empty code for a representative without his own), rounded to kuruş.
SET @ILK = datetime(date(ifnull(@BASLAMA, '1900-01-01')));
SET @SON = datetime(date(ifnull(@BITIS, '2999-12-31'), '+1 day'));
SET @PLS = nullif(ifnull(@PLASIYERKODU, ''), '');
WITH belge AS (
  SELECT CASE f.FTIRSIP WHEN '1' THEN 'Satis Prim' ELSE 'Iade' END AS TIPI,
         CASE f.FTIRSIP WHEN '1' THEN 'SATIS' ELSE 'IADE' END AS ORANTIPI,
         f.FATIRS_NO AS BELGE_NO, f.TARIH AS TARIH, f.CARI_KODU AS CARI_KOD, c.cari_isim AS CARI_ISIM,
         f.ACIKLAMA AS ACIKLAMA,
         CASE f.FTIRSIP WHEN '1' THEN 1 ELSE -1 END * round(f.GENELTOPLAM - f.KDV, 2) AS TUTAR,
         CASE WHEN f.PLA_KODU <> '' THEN f.PLA_KODU ELSE c.PLASIYER_KODU END AS PLS, 1 AS SIRA
  FROM TBLFATUIRS f
  JOIN TB_CARISABIT c ON c.cari_kod = f.CARI_KODU
  WHERE f.FTIRSIP IN ('1', '2') AND f.TARIH >= @ILK AND f.TARIH < @SON
  UNION ALL
  SELECT 'Tahsilat Prim', 'TAHSILAT', 'TL' || t.TL_INCKEYNO, t.TL_TARIH, t.TL_CARIKOD, c.cari_isim,
         t.TL_TAHSILATSEKLI, round(t.TL_MIKTAR, 2),
         CASE WHEN t.TL_KAYDEDEN <> '' THEN t.TL_KAYDEDEN ELSE c.PLASIYER_KODU END, 2
  FROM TB_TAHSILATLISTESI t
  JOIN TB_CARISABIT c ON c.cari_kod = t.TL_CARIKOD
  WHERE t.TL_TARIH >= date(@ILK) AND t.TL_TARIH < date(@SON)
  UNION ALL
  SELECT 'POS Prim', 'POS', p.ISLEMNO, p.ISLEMTARIHI, p.CARI_KOD, c.cari_isim,
         p.BANKAADI || CASE WHEN p.TAKSITSAYISI > 1 THEN ' ' || p.TAKSITSAYISI || ' taksit' ELSE '' END,
         round(p.TUTAR, 2), CASE WHEN p.PLASIYER_KODU <> '' THEN p.PLASIYER_KODU ELSE c.PLASIYER_KODU END, 3
  FROM TB_POSMAKBUZ p
  JOIN TB_CARISABIT c ON c.cari_kod = p.CARI_KOD
  WHERE p.ISLEMTARIHI >= @ILK AND p.ISLEMTARIHI < @SON
)
SELECT b.TIPI, b.BELGE_NO, b.TARIH, b.CARI_KOD, b.CARI_ISIM, b.ACIKLAMA, b.TUTAR,
       round(b.TUTAR * ifnull((SELECT r.ORAN FROM TB_PRIMORAN r WHERE r.BELGE_TIPI = b.ORANTIPI
                                 AND r.PLASIYER_KODU IN (b.PLS, '')
                               ORDER BY r.PLASIYER_KODU DESC LIMIT 1), 0) / 100.0, 2) AS PRIM
FROM belge b
WHERE @PLS IS NULL OR b.PLS = @PLS
ORDER BY b.TARIH, b.SIRA, b.BELGE_NO;
