-- @params: @CARIKOD TEXT, @GECIKMEGUN INTEGER OUTPUT, @ODEMEVADE DATE OUTPUT, @CARIISIM VARCHAR(100) OUTPUT, @CARIADRES VARCHAR(100) OUTPUT, @CARIL VARCHAR(30) OUTPUT, @CARIILCE VARCHAR(30) OUTPUT, @CARITEL VARCHAR(30) OUTPUT, @CARIKOSULKOD VARCHAR(12) OUTPUT
-- The customer's ageing: his open debts (VW_ACIKBORC: credits settle the oldest due debits first),
-- oldest due first. Per open debt: its number, description, due date (VADE) and date, the open
-- amount (TUTAR), the days since it fell due (GUN; negative while it is not due yet),
-- ADAT = TUTAR x GUN, and the running total of the open amounts (TOPLAM; the last row holds the
-- whole open debt). GECIKMEGUN is the delay of the open debt weighted by amount (the sum of ADAT
-- over the sum of TUTAR, to the nearest day), ODEMEVADE the day on which the open debt falls due
-- on that average (today - GECIKMEGUN): paying it all by then keeps the customer within his terms
-- on average. Without open debt there are no rows, the delay is 0 and the date NULL. The other
-- outputs are the customer's name, address, province, district, telephone and condition code.
SELECT FISNO, ACIKLAMA, VADE, TUTAR, round(TUTAR * GUN, 2) AS ADAT, GUN,
       round(sum(TUTAR) OVER (ORDER BY SIRA ROWS UNBOUNDED PRECEDING), 2) AS TOPLAM, TARIH
FROM VW_ACIKBORC
WHERE CARI_KOD = @CARIKOD
ORDER BY SIRA;
SET @TOPLAMTUTAR = (SELECT sum(TUTAR) FROM VW_ACIKBORC WHERE CARI_KOD = @CARIKOD);
SET @GECIKMEGUN = CASE WHEN ifnull(@TOPLAMTUTAR, 0) > 0
                       THEN CAST(round((SELECT sum(TUTAR * GUN) FROM VW_ACIKBORC WHERE CARI_KOD = @CARIKOD)
                                       / @TOPLAMTUTAR) AS INTEGER)
                       ELSE 0 END;
SET @ODEMEVADE = CASE WHEN ifnull(@TOPLAMTUTAR, 0) > 0
                      THEN date(getdate(), printf('%+d days', -@GECIKMEGUN)) END;
SET @CARIISIM = ifnull((SELECT substr(cari_isim, 1, 100) FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
SET @CARIADRES = ifnull((SELECT substr(adres1, 1, 100) FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
SET @CARIL = ifnull((SELECT substr(il, 1, 30) FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
SET @CARIILCE = ifnull((SELECT substr(ilce, 1, 30) FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
SET @CARITEL = ifnull((SELECT substr(tel1, 1, 30) FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
SET @CARIKOSULKOD = ifnull((SELECT substr(KOSUL_KODU, 1, 12) FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
