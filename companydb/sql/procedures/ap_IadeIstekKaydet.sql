-- @params: @CARIKOD TEXT, @ROLE TEXT, @KULLID TEXT, @KULLISIM TEXT, @PLASIYERMI BIT, @IADENO INTEGER OUTPUT
-- Records a return request and answers its number, which the return page is opened with; 0 for an
-- unknown customer.
SET @IADENO = 0;
IF NOT EXISTS (SELECT 1 FROM TB_CARISABIT WHERE cari_kod = @CARIKOD) THEN
  RETURN;
END IF;
INSERT INTO TB_IADEISTEK (CARI_KOD, ROLE, KULL_ID, KULL_ISIM, PLASIYERMI)
SELECT cari_kod, ifnull(@ROLE, ''), ifnull(@KULLID, ''), ifnull(@KULLISIM, ''), ifnull(@PLASIYERMI, 0)
FROM TB_CARISABIT WHERE cari_kod = @CARIKOD;
SET @IADENO = last_insert_rowid();
