-- @params: @PLAKODU TEXT, @BASTARIH DATE, @BITTARIH DATE
-- The catalogue searches of a representative's customers (every customer's when the code is NULL
-- or empty) made from BASTARIH to BITTARIH, both days whole, the newest first: the text searched
-- for (KISIT1) and how many products it found (SONUC). Read through the log's index by customer and
-- time, or by time alone over every customer.
SET @ILK = datetime(date(ifnull(@BASTARIH, '1900-01-01')));
SET @SON = datetime(date(ifnull(@BITTARIH, '2999-12-31'), '+1 day'));
IF ifnull(@PLAKODU, '') = '' THEN
  SELECT a.KULLID, c.cari_isim, a.KAYIT_ZAMANI AS ZAMANI, a.KISIT1, a.SONUC
  FROM TB_ARAMA a
  JOIN TB_CARISABIT c ON c.cari_kod = a.KULLID
  WHERE a.KAYIT_ZAMANI >= @ILK AND a.KAYIT_ZAMANI < @SON
  ORDER BY a.KAYIT_ZAMANI DESC, a.INCKEYNO DESC;
ELSE
  SELECT a.KULLID, c.cari_isim, a.KAYIT_ZAMANI AS ZAMANI, a.KISIT1, a.SONUC
  FROM TB_CARISABIT c
  JOIN TB_ARAMA a ON a.KULLID = c.cari_kod AND a.KAYIT_ZAMANI >= @ILK AND a.KAYIT_ZAMANI < @SON
  WHERE c.PLASIYER_KODU = @PLAKODU
  ORDER BY a.KAYIT_ZAMANI DESC, a.INCKEYNO DESC;
END IF;
