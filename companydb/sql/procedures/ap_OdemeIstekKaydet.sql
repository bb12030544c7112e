-- @params: @CARIKOD TEXT, @PLASIYERMI TEXT, @PLASIYERKODU TEXT, @TERMINALNO INTEGER, @TUMU BIT, @SIPARISNOT TEXT, @SEVKTIPI TEXT, @SEVKFIRMA TEXT, @GONDERENID TEXT, @NAKLIYE REAL, @SUBEKODU TEXT, @DEPOKODU TEXT, @TUTAR REAL, @ODEMENO INTEGER OUTPUT
-- Records a payment request and answers its number (the pre-order number of the POS page). With an
-- amount, the request carries the approved basket lines of the chosen view (the basket stays as
-- it is: the order is made once the payment is confirmed); without one it is a direct payment.
-- 0: nothing to pay (unknown customer, or an amount without approved lines).
SET @ODEMENO = 0;
SET @TUM = ifnull(@TUMU, 0);
IF NOT EXISTS (SELECT 1 FROM TB_CARISABIT WHERE cari_kod = @CARIKOD) THEN
  RETURN;
END IF;
IF ifnull(@TUTAR, 0) > 0 AND NOT EXISTS (SELECT 1 FROM VW_SEPET WHERE cari_kodu = @CARIKOD AND sp_onay = 1
      AND (@TUM <> 0 OR (plasiyermi = @PLASIYERMI AND plasiyer_kodu = @PLASIYERKODU AND terminal_no = @TERMINALNO))) THEN
  RETURN;
END IF;
INSERT INTO TB_ODEMEISTEK (CARI_KOD, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO, TUMU, SIPARIS_NOT, SEVKTIPI, SEVKFIRMA,
                           GONDEREN_ID, NAKLIYE, SUBE_KODU, DEPO_KODU, TUTAR)
SELECT cari_kod, @PLASIYERMI, ifnull(@PLASIYERKODU, ''), @TERMINALNO, @TUM, ifnull(@SIPARISNOT, ''),
       ifnull(@SEVKTIPI, ''), ifnull(@SEVKFIRMA, ''), ifnull(@GONDERENID, ''),
       CASE WHEN ifnull(@NAKLIYE, 0) <> 0 THEN 1 ELSE 0 END, ifnull(@SUBEKODU, ''), ifnull(@DEPOKODU, ''),
       round(ifnull(@TUTAR, 0), 2)
FROM TB_CARISABIT WHERE cari_kod = @CARIKOD;
SET @ODEMENO = last_insert_rowid();
INSERT INTO TB_ODEMEISTEKDETAY (ODEME_NO, SEPET_ID, STOK_KODU, MIKTAR, NETFIYAT, KDVLINETTOPLAM)
SELECT @ODEMENO, INCKEYNO, stok_kodu, miktar, NETMALIYET, KDVLINETTOPLAM
FROM VW_SEPET
WHERE ifnull(@TUTAR, 0) > 0 AND cari_kodu = @CARIKOD AND sp_onay = 1
  AND (@TUM <> 0 OR (plasiyermi = @PLASIYERMI AND plasiyer_kodu = @PLASIYERKODU AND terminal_no = @TERMINALNO))
ORDER BY INCKEYNO;
