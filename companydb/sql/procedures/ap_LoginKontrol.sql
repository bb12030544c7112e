-- @params: @GIRISKODU TEXT, @PASS TEXT, @TERMINALNO INTEGER, @ISPLASIYER BIT, @ISKONTROL BIT, @HDDID TEXT, @CPUID TEXT, @PRODUCTID TEXT
-- Login check. PASS is the upper-case hexadecimal MD5 of the typed password and is compared as
-- it stands. SONUC: 0 accepted, 2 the account's web access is closed, 7 unknown user or wrong
-- password (the two are not told apart). A dealer whose terminal has no password (or a terminal
-- outside 1..12) gets no row: the terminal is not set up. Both modes always return all their
-- columns; a refused login carries empty values. Every attempt is logged with the machine ids,
-- unless ISKONTROL asks for a check only.
SET @PLS = ifnull(@ISPLASIYER, 0);
SET @TERM = ifnull(@TERMINALNO, 0);
IF @PLS <> 0 THEN
  SET @SONUC = (CASE WHEN NOT EXISTS (SELECT 1 FROM tb_plasiyer WHERE plasiyer_giris_kodu = @GIRISKODU) THEN 7
                     WHEN (SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu = @GIRISKODU) IS NOT @PASS THEN 7
                     WHEN (SELECT aktif FROM tb_plasiyer WHERE plasiyer_giris_kodu = @GIRISKODU) = 0 THEN 2
                     ELSE 0 END);
  IF ifnull(@ISKONTROL, 0) = 0 THEN
    INSERT INTO TB_GIRISKAYIT (GIRIS_KODU, PLASIYERMI, TERMINAL_NO, SONUC, HDDID, CPUID, PRODUCTID)
    VALUES (ifnull(@GIRISKODU, ''), 'E', @TERM, @SONUC, @HDDID, @CPUID, @PRODUCTID);
  END IF;
  SELECT @SONUC AS SONUC,
         ifnull(p.netsis_adi, '') AS NETSISADI,
         ifnull(p.netsis_sifre, '') AS NETSISFIFRE,
         ifnull(p.kullanici_tipi, 0) AS KULLANICITIPI,
         ifnull(p.plskisit, '') AS PLSKISIT,
         ifnull(p.plasiyer_kodu, '') AS PLSKODU,
         ifnull(p.isk_isactive, 0) AS ISK_ISACTIVE,
         ifnull(p.iskkisit_isactive, 0) AS ISKKISIT_ISACTIVE,
         ifnull(p.byedek, 0) AS BYEDEK,
         ifnull(p.fyedek, 0) AS FYEDEK,
         ifnull(p.syedek, '') AS SYEDEK,
         ifnull(p.siparis_message, 0) AS SIPARIS_MESSAGE,
         ifnull(p.pos_message, 0) AS POS_MESSAGE,
         ifnull(p.isozelfiyat, 0) AS ISOZELFIYAT,
         ifnull(p.iadeyetki, '') AS IADEYETKI
  FROM (SELECT 1) x
  LEFT JOIN tb_plasiyer p ON p.plasiyer_giris_kodu = @GIRISKODU AND @SONUC = 0;
  RETURN;
END IF;
SET @SIFRE = (SELECT CASE @TERM WHEN 1 THEN sifre1 WHEN 2 THEN sifre2 WHEN 3 THEN sifre3 WHEN 4 THEN sifre4
                                 WHEN 5 THEN sifre5 WHEN 6 THEN sifre6 WHEN 7 THEN sifre7 WHEN 8 THEN sifre8
                                 WHEN 9 THEN sifre9 WHEN 10 THEN sifre10 WHEN 11 THEN sifre11 WHEN 12 THEN sifre12 END
              FROM TB_CARISABIT WHERE cari_kod = @GIRISKODU);
SET @VAR = EXISTS (SELECT 1 FROM TB_CARISABIT WHERE cari_kod = @GIRISKODU);
SET @SONUC = (CASE WHEN @VAR = 0 THEN 7
                   WHEN ifnull(@SIFRE, '') = '' THEN NULL
                   WHEN @SIFRE IS NOT @PASS THEN 7
                   WHEN (SELECT B2B_AKTIF FROM TB_CARISABIT WHERE cari_kod = @GIRISKODU) = 0 THEN 2
                   ELSE 0 END);
IF ifnull(@ISKONTROL, 0) = 0 THEN
  INSERT INTO TB_GIRISKAYIT (GIRIS_KODU, PLASIYERMI, TERMINAL_NO, SONUC, HDDID, CPUID, PRODUCTID)
  VALUES (ifnull(@GIRISKODU, ''), 'H', @TERM, ifnull(@SONUC, 8), @HDDID, @CPUID, @PRODUCTID);
END IF;
SELECT @SONUC AS SONUC,
       ifnull(c.cari_durumu, '') AS CARIDURUM,
       ifnull(c.PLASIYER_KODU, '') AS PLSKODU,
       ifnull(c.IS_KARGOLIMIT, 0) AS IS_KARGOLIMIT,
       ifnull(c.BYEDEK, 0) AS BYEDEK,
       ifnull(c.FYEDEK, 0) AS FYEDEK,
       ifnull(c.SYEDEK, '') AS SYEDEK,
       ifnull(c.IADEYETKI, '') AS IADEYETKI
FROM (SELECT 1) x
LEFT JOIN TB_CARISABIT c ON c.cari_kod = @GIRISKODU AND @SONUC = 0
WHERE @SONUC IS NOT NULL;
