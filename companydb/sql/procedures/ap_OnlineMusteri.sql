-- @params: @PLASIYERKODU TEXT, @COMPANY TEXT
-- Who is connected to the company database now (TB_OTURUM, kept by the database layer): the
-- sessions of a representative's customers and his own (every customer's and representative's when
-- the code is NULL or empty), the newest first. A session's user is the first part of the client's
-- application name "<user>.t<terminal>.v<version>"; connections of other programs (the announcement
-- workers', tools') name no customer or representative and are not listed. The file holds one
-- company's data, so every session in it is that company's: COMPANY selects nothing further.
-- UIP is the connecting machine, AKTIF_SURE the minutes from the start to the last activity
-- recorded, PERIOD how long it has been connected ("1 sa 5 dk").
SET @SIMDI = getdate();
SET @PLS = nullif(ifnull(@PLASIYERKODU, ''), '');
SELECT o.KULLANICI AS cari_kod, coalesce(c.cari_isim, p.plasiyer_adi, '') AS cari_isim, o.MAKINE AS UIP,
       o.TERMINAL AS UTERM, o.VERSIYON AS UVERSIYON, o.SORGU_SAYISI,
       max(0, CAST(round((julianday(o.SON_ISLEM) - julianday(o.BASLAMA)) * 1440) AS INTEGER)) AS AKTIF_SURE,
       o.BASLAMA AS UTIME,
       CASE WHEN d.DK >= 1440 THEN (d.DK / 1440) || ' gün ' || (d.DK % 1440 / 60) || ' sa ' || (d.DK % 60) || ' dk'
            WHEN d.DK >= 60 THEN (d.DK / 60) || ' sa ' || (d.DK % 60) || ' dk'
            ELSE d.DK || ' dk' END AS PERIOD
FROM TB_OTURUM o
JOIN (SELECT OTURUM_ID, max(0, CAST((julianday(@SIMDI) - julianday(BASLAMA)) * 1440 AS INTEGER)) AS DK
      FROM TB_OTURUM) d ON d.OTURUM_ID = o.OTURUM_ID
LEFT JOIN TB_CARISABIT c ON c.cari_kod = o.KULLANICI
LEFT JOIN tb_plasiyer p ON p.plasiyer_giris_kodu = o.KULLANICI
WHERE (c.cari_kod IS NOT NULL OR p.plasiyer_giris_kodu IS NOT NULL)
  AND (@PLS IS NULL OR c.PLASIYER_KODU = @PLS OR p.plasiyer_kodu = @PLS)
ORDER BY o.BASLAMA DESC, o.OTURUM_ID DESC;
