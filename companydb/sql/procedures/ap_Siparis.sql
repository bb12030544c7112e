-- @params: @CARIKOD TEXT, @ONAY TEXT
-- The order heads of a customer's order tab: with ONAY 'E' the orders transferred to the ERP,
-- otherwise those waiting for approval; the newest first.
IF @ONAY = 'E' THEN
  SELECT siparis_no, tarih, genel_toplam, siparis_not, entegre_no, onaylayan, AKTARAN, onay_tarih, siparis_yanit
  FROM view_onaylanmis_siparisler
  WHERE cari_kodu = @CARIKOD
  ORDER BY siparis_no DESC;
ELSE
  SELECT siparis_no, tarih, genel_toplam, siparis_not, entegre_no, onaylayan, AKTARAN, onay_tarih, siparis_yanit
  FROM view_bekleyen_siparisler
  WHERE cari_kodu = @CARIKOD
  ORDER BY siparis_no DESC;
END IF;
